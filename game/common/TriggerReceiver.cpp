/*
 * Each trigger callback passes the layer check before anything else. On enter and exit the count
 * changes before the handlers run, so a handler that reads InCount sees the new number.
 */
#include "game/common/TriggerReceiver.h"

#include "engine/core/GameObject.h"

namespace Slime::Common {

void TriggerReceiver::Release() {
    _inCount = 0;
    OnReceiveTriggerEnter.Clear();
    OnReceiveTriggerStay.Clear();
    OnReceiveTriggerExit.Clear();
}

// Tests the layer of the other collider's object, not of this one.
bool TriggerReceiver::Accepts(const Engine::Collider& other) const {
    return _layerMask.Contains(other.gameObject().layer());
}

void TriggerReceiver::OnTriggerEnter(Engine::Collider& other) {
    if (!Accepts(other)) return;
    ++_inCount;
    OnReceiveTriggerEnter.Invoke(other);
}

void TriggerReceiver::OnTriggerStay(Engine::Collider& other) {
    if (!Accepts(other)) return;
    OnReceiveTriggerStay.Invoke(other);
}

void TriggerReceiver::OnTriggerExit(Engine::Collider& other) {
    if (!Accepts(other)) return;
    // A collider that entered before a Release leaves without having been counted.
    if (_inCount > 0) --_inCount;
    OnReceiveTriggerExit.Invoke(other);
}

}  // namespace Slime::Common
