// CurrencyHUDBase: the base of a currency counter. The counters of one class form a group, in the
// order they were enabled; a change of the currency animates only the last enabled one (its
// effector flies icons in while its number counts up) and sets the others at once.
//
// A subclass says where its amount comes from and how it reads:
//   class CoinHUD : public CurrencyHUDBase {
//       Engine::Connection RegistEvent(ValueCallback cb) override { return Facade_Account::OnChangeCoin().Add(cb); }
//       ...
//   };
//   CurrencyHUDBase::RefreshAll<CoinHUD>(coins, true);   // every coin counter, now
//
// Gains in flight are kept apart from the settled amount, so two quick gains rise continuously to
// their sum and a loss meanwhile lowers the settled amount at once; the shown number never goes
// below 0. The groups belong to the engine instance.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "studio/ui/CurrencyEffector.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI {

class CurrencyHUDBase : public Quillfern::Util::BehaviourBase {
public:
    using ValueCallback = std::function<void(std::int32_t value)>;

    struct HUDInfos {
        int LastRefreshFrame = -1;
        std::vector<Engine::Ref<CurrencyHUDBase>> List;
    };

    struct ObtainInfo {
        float Current = 0;
        std::int32_t Target = 0;
    };

    // The groups by counter class; a service of the engine instance.
    struct HUDDict {
        std::map<std::type_index, HUDInfos> groups;
    };

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }

    // The last enabled counter of the class, or none.
    static CurrencyHUDBase* GetFocusedHUD(std::type_index type);
    template <class T>
    static T* GetFocusedHUD() {
        return static_cast<T*>(GetFocusedHUD(typeid(T)));
    }
    // Unless forced, a group refreshes once per frame: each of its counters hears the change.
    static void RefreshAll(std::type_index type, std::int32_t value, bool force);
    template <class T>
    static void RefreshAll(std::int32_t value, bool force) {
        RefreshAll(typeid(T), value, force);
    }

    void Refresh(bool useSkipAnim);
    void Refresh(std::int32_t value, bool useSkipAnim);
    void SetAbsorbPoint_FromUI(Engine::Vector3 worldPosition);
    void SetSpreadPoint_FromUI(Engine::Vector3 worldPosition);
    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetFxInfo(Engine::Ref<Engine::Sprite> icon, Engine::Vector2 size);
    void ClearFxInfo();

    // The settled amount (gains in flight not included) and the amount on show.
    std::int32_t Value() const { return _value; }
    std::int32_t ShownValue() const;
    CurrencyEffector* Fx() const { return _fx.get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_useAbsorbFx", _useAbsorbFx);
        a.Field("_minFxMaxCountPerObtain", _minFxMaxCountPerObtain);
        a.Field("_maxFxMaxCountPerObtain", _maxFxMaxCountPerObtain);
        a.Field("_fxCountPerValue", _fxCountPerValue);
        a.Field("_fx", _fx);
        a.Field("_icon", _icon);
        a.Field("_iconAnim", _iconAnim);
        a.Field("_valueTMP", _valueTMP);
        a.Field("_fxIcon", _fxIcon);
        a.Field("_fxSize", _fxSize);
    }

protected:
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void Awake_() {}
    virtual void OnDestroy_() = 0;
    virtual void OnEnable_() {}
    virtual void OnDisable_() {}
    virtual void Start_() = 0;
    virtual void OnAbsorbParticle_() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    virtual Engine::Connection RegistEvent(ValueCallback callback) = 0;
    virtual void UnregistEvent(Engine::Connection connection) = 0;
    virtual void ApplyValue_ForUI_(std::int32_t value) = 0;
    virtual std::int32_t GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(std::int32_t value);

    void OnRefresh(std::int32_t value, bool useSkipAnim);

private:
    static HUDDict& Dict();
    Engine::Routine Co_CountUp(std::list<ObtainInfo>::iterator gain);
    void ShowValue();
    void OnArrival();

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    Engine::Ref<CurrencyEffector> _fx;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Animation> _iconAnim;
    Engine::Ref<Engine::Text> _valueTMP;
    std::int32_t _value = 0;
    float _lastAnimAt = 0;
    float _lastHapticAt = 0;
    Engine::Ref<Engine::Sprite> _fxIcon;
    Engine::Vector2 _fxSize{0, 0};
    std::list<ObtainInfo> _obtainInfos;
    Engine::Connection _absorbConnection;
    Engine::Connection _changeConnection;
};

}  // namespace Quillfern::UI
