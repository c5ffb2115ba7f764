// SaveOwner: the host of the save records' reservation routines, on a hidden object that survives
// scene loads, so that a save reserved just before a scene change still happens.
#pragma once

#include "studio/util/BehaviourBase.h"

namespace Slime::Common::SaveData {

class SaveOwner : public Quillfern::Util::BehaviourBase {};

}  // namespace Slime::Common::SaveData
