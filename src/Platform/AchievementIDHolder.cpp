#include "Platform/AchievementIDHolder.h"

#include "Engine/Content/Type.h"

ENGINE_TYPE(AchievementIDHolder, Engine::Asset);

void AchievementIDHolder::Describe(Engine::Type<AchievementIDHolder>& type) {
    type.Field("ID", &AchievementIDHolder::ID).MadeFromName([](AchievementIDHolder& holder, const std::string& name) {
        holder.ID = name;
    });
}
