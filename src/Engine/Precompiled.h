// What nearly every source needs, compiled once. Sources still include what they use.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Flags.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Math.h"
