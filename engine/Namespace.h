#pragma once

namespace Platform {}

/// The engine speaks the platform's language without a prefix.
namespace TidbitEngine {
using namespace Platform;
}
