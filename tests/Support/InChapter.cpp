/*
 * Cuts a chapter's script off after a chosen line, and finds where the game camera shows points
 * and things. DrawnOnScreen puts the corners of world bounds through OnScreen, so both need a
 * CameraManager instance that has a game camera.
 */
#include "Support/InChapter.h"

#include <fstream>
#include <stdexcept>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "Support/WorldTest.h"

using namespace Engine;

std::string ChapterScriptTo(const std::string& chapter, std::string_view first) {
    std::ifstream file(WorldTest::ProjectFolder() + "/tests/playthroughs/parts/chapter-" + chapter + ".txt");
    std::string script;
    // A file that cannot be opened yields no lines, so it ends in the same exception as a line
    // that is not found.
    for (std::string line; std::getline(file, line);) {
        script += line + "\n";
        if (line.starts_with(first)) return script;
    }
    throw std::runtime_error("no line of chapter " + chapter + "'s script starts with " + std::string(first));
}

Vec2 OnScreen(Vec3 point) {
    return KVT::Zelph::Core::Managers::CameraManager::Instance()->GameCamera()->WorldToScreenPoint(point).XY();
}

Rect DrawnOnScreen(const SceneObject& thing) {
    // The limits start inside out so that the first corner replaces both. A thing without
    // renderers leaves them that way.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const auto& renderer : thing.FindAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the signs: corner 5 is binary 101 and gives (1,
            // -1, 1).
            const Vec3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
            const Vec2 pixel = OnScreen(bounds.center + bounds.extents * sign);
            low = Min(low, pixel);
            high = Max(high, pixel);
        }
    }
    return Rect::FromMinMax(low, high);
}
