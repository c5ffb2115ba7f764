// BehaviourBase: the common base of the studio's and the game's scene components. It adds nothing
// to Component; it exists so that all of them share one base type.
#pragma once

#include "engine/core/Component.h"

namespace Quillfern::Util {

class BehaviourBase : public Engine::Component {
public:
    ~BehaviourBase() override;
};

}  // namespace Quillfern::Util
