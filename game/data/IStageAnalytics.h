// IStageAnalytics: the stage progress reports the stage facade sends when a play starts and
// ends. The engine instance's service holds the one in use; it reports nothing until the
// analytics layer installs its own:
//
//   IStageAnalytics::Install(std::make_unique<MyStageAnalytics>());
//   IStageAnalytics::Current().Event_StageStart();
#pragma once

#include <cstdint>
#include <memory>

namespace Slime::Common::Facade {

class IStageAnalytics {
public:
    IStageAnalytics() = default;
    IStageAnalytics(const IStageAnalytics&) = delete;
    IStageAnalytics& operator=(const IStageAnalytics&) = delete;
    virtual ~IStageAnalytics();

    // The installed reporter, or one that reports nothing.
    static IStageAnalytics& Current();
    // Replaces the reporter in use; nullptr goes back to reporting nothing.
    static void Install(std::unique_ptr<IStageAnalytics> analytics);

    // First try of a stage begins.
    virtual void Event_StageStart() {}
    virtual void Progress_StartStage(std::int32_t stage) { (void)stage; }
    // A try ends; the stage facade's counters already hold this try.
    virtual void Event_TryEnd(bool isClear) { (void)isClear; }
    // A stage is cleared: `stage` is the one just played, `tryCount` the tries it took.
    virtual void Funnel_CompleteStage(std::int32_t stage) { (void)stage; }
    virtual void Progress_CompleteStage(std::int32_t stage, std::int32_t tryCount) {
        (void)stage;
        (void)tryCount;
    }
    virtual void Event_StageClear() {}
    virtual void Progress_FailedStage(std::int32_t stage) { (void)stage; }
};

}  // namespace Slime::Common::Facade
