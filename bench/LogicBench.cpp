#include "Engine/Core/Scene.h"
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "Ratio.h"
