/*
 * Declares components that carry data or answer a question for authoring tools, and makes each
 * known to the engine by its type. Two are empty, so their presence on an object is all they say.
 * AssertLogicControl is an interface that UnlockFlag fills in. TextToTexturesSceneControl gathers
 * TranscribedObject layouts with a camera and languages, and each layout refers to the localised
 * texture it goes with.
 */
#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Tools/LocalisedTexture.h"

using namespace Engine;
using KVT::Zelph::Core::GameControlingFlagsEnum;
using KVT::Zelph::Core::LogicControllerManager;

/// What scenes can carry for authoring tools. None of it does anything in play.
namespace KVT::Zelph::Tools {

class PresentPastMeshMaterialSolver : public Component {};
ENGINE_TYPE(PresentPastMeshMaterialSolver, Component);

class RendOptimisationIgnore : public Component {};
ENGINE_TYPE(RendOptimisationIgnore, Component);

/// Says whether an operation on the control flags is as expected.
class AssertLogicControl : public Component {
public:
    // Pure, so what sits on an object has to be a derived class; flag and operation come
    // separately, and an implementation may ignore either.
    virtual bool assertLogicControlFlags(GameControlingFlagsEnum flag, LogicControllerManager::Operation operation) = 0;
};
ENGINE_TYPE(AssertLogicControl, Component);

class UnlockFlag : public AssertLogicControl {
public:
    // The flag is unnamed because the answer does not depend on it: Unlock gives false for
    // whichever flag, and another operation gives true.
    bool assertLogicControlFlags(GameControlingFlagsEnum, LogicControllerManager::Operation operation) override {
        return operation != LogicControllerManager::Operation::Unlock;
    }
};
ENGINE_TYPE(UnlockFlag, AssertLogicControl);

/// A layout of text that a tool photographs into a localised texture.
class TranscribedObject : public Component {
public:
    enum class TranscriptionProcess { ForLetter, PureSnapshhot };

    static void Describe(Type<TranscribedObject>& type) {
        // The field names are plain strings kept apart from the members, so renaming a member does
        // not rename its field.
        type.Field("FoundationMaterial", &TranscribedObject::FoundationMaterial)
            .Field("FoundationRenderer", &TranscribedObject::FoundationRenderer)
            .Field("Resolution", &TranscribedObject::Resolution)
            .Field("CameraBckColor", &TranscribedObject::CameraBckColor)
            .Field("InternalName", &TranscribedObject::InternalName)
            .Field("Localisedtexture", &TranscribedObject::Localisedtexture)
            .Field("textCanvas", &TranscribedObject::textCanvas)
            .Field("rootForAlphaAddObjects", &TranscribedObject::rootForAlphaAddObjects)
            .Field("rootForAlphaSubObjects", &TranscribedObject::rootForAlphaSubObjects)
            .Field("process", &TranscribedObject::process);
    }

    Ref<Material> FoundationMaterial;
    Ref<Renderer> FoundationRenderer;
    int Resolution = 2048;
    Color CameraBckColor = Color::Black;
    // SortTranscribedObjectsByName orders layouts by this text. It is separate from the
    // InternalLocalisedTexureName of the linked texture, and nothing here keeps the two equal.
    std::string InternalName;
    Ref<LocalisedTexture> Localisedtexture;
    Ref<Canvas> textCanvas;
    Ref<SceneObject> rootForAlphaAddObjects;
    Ref<SceneObject> rootForAlphaSubObjects;
    TranscriptionProcess process = TranscriptionProcess::ForLetter;
};
ENGINE_TYPE(TranscribedObject, Component);

/// The layouts of a scene, and the languages to photograph them in.
class TextToTexturesSceneControl : public Component {
public:
    using Self = TextToTexturesSceneControl;

    static void Describe(Type<Self>& type) {
        type.Field("TranscribedObjects", &Self::TranscribedObjects)
            .Field("ListOfLanguages", &Self::ListOfLanguages)
            .Field("TranscribingCamera", &Self::TranscribingCamera)
            .Field("TranscribedObjectPrefab", &Self::TranscribedObjectPrefab)
            .Method("SortTranscribedObjectsByName", &Self::SortTranscribedObjectsByName);
    }

    void SortTranscribedObjectsByName() {
        // Compares the names as text, character by character: Page10 comes before Page2, because 1
        // is less than 2. Layouts with equal names may change places, since this sort is not
        // stable. The projection looks inside the entries, so the list must not hold an empty
        // reference.
        std::ranges::sort(TranscribedObjects, {},
                          [](const Ref<TranscribedObject>& object) { return object->InternalName; });
    }

    std::vector<Ref<TranscribedObject>> TranscribedObjects;
    std::vector<std::string> ListOfLanguages{"EN"};
    Ref<Camera> TranscribingCamera;
    Ref<SceneObject> TranscribedObjectPrefab;
};
ENGINE_TYPE(TextToTexturesSceneControl, Component);

}  // namespace KVT::Zelph::Tools
