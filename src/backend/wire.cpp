#include "backend/wire.h"

namespace backend {}  // namespace backend
