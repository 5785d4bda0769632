#pragma once

#include <string>

#include "KVT/General/Debugging/Logging.h"

namespace Engine {
class Slider;
}

namespace KVT::Zelph::Debugging {

/// The game's logger, whose panel also keeps named snapshots of the chapter and lowers the resolution. A snapshot's
/// path is that of its files without their blocks' suffixes.
class Logging : public General::Debugging::Logging {
public:
    static constexpr char DEFAULT_SAVES_FOLDER[] = "/saves/";
    static constexpr char Inp_SaveName[] = "Inp_SaveName";
    static constexpr char Btn_Save[] = "Btn_Save";
    static constexpr char Btn_Load[] = "Btn_Load";
    static constexpr char Sld_ResDownScaling[] = "Sld_ResDownScaling";

    void createUI() override;

    /// Puts the snapshot in place of the chapter's files, and reloads the scene.
    void OnButtonClick(const std::string& path);
    void OnButtonClickRemove(const std::string& path);

private:
    void saveGame();
    /// Rebuilds the list of snapshots, and shows or hides it if asked.
    void loadGame(bool withSetActive);
    void AddRow(const std::string& path);
    void RemoveAll();
    void SetDownscaling(float factor);

    Engine::Ref<Engine::InputField> saveGameFilter;
    Engine::Ref<Engine::SceneObject> loadList;
    Engine::Ref<Engine::Transform> buttonList;
    Engine::Ref<Engine::Slider> ResDownscaleSlider;
};

}  // namespace KVT::Zelph::Debugging
