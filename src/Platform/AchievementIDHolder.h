#pragma once

#include <string>

#include "Engine/Core/Object.h"

/// Names one achievement. In content the identifier alone will do: "achiHolder": "Hoarder".
class AchievementIDHolder : public Engine::Asset {
public:
    static void Describe(Engine::Type<AchievementIDHolder>& type);

    const std::string& AchievementID() const { return ID; }
    void SetAchievementID(std::string value) { ID = std::move(value); }

private:
    std::string ID;
};
