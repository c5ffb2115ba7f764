/*
 * Guards OnInit against running inside itself or again after a success.
 */
#include "game/common/ManagerBase.h"

namespace Slime::Common {

ManagerBase<void>::~ManagerBase() = default;

void ManagerBase<void>::Init() {
    if (_isInited || _isIniting) return;
    _isIniting = true;
    const bool inited = OnInit();
    _isIniting = false;
    if (inited) _isInited = true;
}

// OnRelease runs even if Init never succeeded.
void ManagerBase<void>::Release() {
    OnRelease();
    _isInited = false;
}

}  // namespace Slime::Common
