#include "Engine/Content/Type.h"

using namespace Engine;

/// What content can carry for authoring tools. None of it does anything in play.
namespace KVT::General::Tools {

class AssetNote : public Asset {
public:
    static void Describe(Type<AssetNote>& type) { type.Field("Note", &AssetNote::Note); }

    std::string Note;
};
ENGINE_TYPE(AssetNote, Asset);

class CopyRendererValues : public Component {};
ENGINE_TYPE(CopyRendererValues, Component);

class LightMapScaleByDistance : public Component {};
ENGINE_TYPE(LightMapScaleByDistance, Component);

}  // namespace KVT::General::Tools
