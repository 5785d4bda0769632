#pragma once

#include <vector>

#include "Engine/Services/Links.h"
#include "Engine/Services/Service.h"

/// Stands in for the browser: ProvideService<Links, OpenedLinks>().
struct OpenedLinks : Engine::Links {
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};
