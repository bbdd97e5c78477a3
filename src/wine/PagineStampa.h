#pragma once

// Moved to the shared layer; kept so that wine sources naming it still build.
#include "core/PagineStampa.h"
