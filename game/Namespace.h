#pragma once

#include "engine/Namespace.h"

/// The game speaks the engine's and the platform's language without a prefix.
namespace BosswickCom {
using namespace TidbitEngine;
}
