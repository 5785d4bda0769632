/*
 * Fills memory with textures at a steady pace and shows how many were made. Start fills the
 * dropdown with the texture formats, and StartBuildingTextures launches a routine that adds one
 * texture to TxList, writes the count and waits, until the wanted number is reached. The setters
 * take text and may be called during a run, since the routine reads their values afresh in each
 * round.
 */
#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/Numbers.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace KVT::Zelph::Tools {

/// Makes one texture after another, to see how many a device can hold.
class MemmoryTester : public Behaviour {
public:
    static void Describe(Type<MemmoryTester>& type) {
        type.Field("TextureMaxNumber", &MemmoryTester::TextureMaxNumber)
            .Field("TextureSize", &MemmoryTester::TextureSize)
            .Field("Delay", &MemmoryTester::Delay)
            .Field("txFormatDropdown", &MemmoryTester::txFormatDropdown)
            .Field("NumberOfTexturesText", &MemmoryTester::NumberOfTexturesText)
            .Property("InProgress", &MemmoryTester::InProgress)
            .Method("SetTextureMaxNumber", &MemmoryTester::SetTextureMaxNumber, "n")
            .Method("SetTextureSize", &MemmoryTester::SetTextureSize, "s")
            .Method("StartBuildingTextures", &MemmoryTester::StartBuildingTextures);
    }

    // Text that is not a number becomes 0, which also ends a run: no count is below 0.
    void SetTextureMaxNumber(const std::string& n) { TextureMaxNumber = ParseInt(n).value_or(0); }
    // A run in progress uses the new size from its next texture on, so one list can hold textures
    // of different sizes.
    void SetTextureSize(const std::string& s) { TextureSize = ParseInt(s).value_or(0); }
    bool InProgress() const { return static_cast<bool>(test); }

    void StartBuildingTextures() {
        // A call during a run does nothing. TxList is not emptied between runs, so a later run
        // continues the count: with 10 held and the maximum raised to 15, it adds five.
        if (!InProgress()) test = StartRoutine(BuildTextures());
    }

private:
    void Start() override {
        std::vector<std::string> names;
        // The order matters: BuildTextures uses the dropdown's value as an index into this same
        // list of formats.
        for (const Enumerator& format : EnumeratorsOf<Texture::Format>()) names.push_back(format.name);
        txFormatDropdown->SetOptions(std::move(names));
    }

    Routine BuildTextures() {
        // Read once, so choosing another format during a run takes effect with the next run.
        const auto txFormat = Texture::Format(EnumeratorsOf<Texture::Format>().at(txFormatDropdown->Value()).value);
        // A failed attempt does not lengthen the list, so at the limit the loop keeps trying after
        // each delay, until the maximum is lowered to the count or the routine is stopped.
        while (std::ssize(TxList) < TextureMaxNumber) {
            TryToAdd(txFormat);
            if (NumberOfTexturesText)
                NumberOfTexturesText->SetText(fmt::format("{} {}", EnumeratorName(txFormat), TxList.size()));
            co_await Seconds{Delay};
        }
    }

    void TryToAdd(Texture::Format format) {
        try {
            TxList.push_back(std::make_shared<Texture>(Texture::Shape{TextureSize, TextureSize, 1, format, true}));
        } catch (const std::exception&) {
            // Running out is what the test is for: the count just stops rising.
        }
    }

    int TextureMaxNumber = 10;
    int TextureSize = 2048;  ///< Pixels along each side.
    float Delay = 0.5f;      ///< Seconds between two textures.
    Ref<Dropdown> txFormatDropdown;
    Ref<Text> NumberOfTexturesText;
    // Holding the textures here is what keeps them in memory and lets the load build up.
    std::vector<std::shared_ptr<Texture>> TxList;
    RoutineHandle test;
};
ENGINE_TYPE(MemmoryTester, Behaviour);

}  // namespace KVT::Zelph::Tools
