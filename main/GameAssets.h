#pragma once

#include "platform/Host/Asset.h"

#include <span>

/// The files under assets/, compiled into the program.
std::span<const Platform::Asset> GameAssets();
