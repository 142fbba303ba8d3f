#pragma once
// Stand-ins for scope services that tests drive by hand and read back: touch input, the
// time-scale service, progression and the view manager.
#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Core/Services/Touch/ITouchListenerService.h"
#include "Core/Services/Touch/TouchData.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "engine/Objects/Event.h"

namespace GameTests {

/// Touch input raised by the test: one event per kind of notification.
struct TouchDouble : Core::Services::Touch::ITouchListenerService {
    using Data = Core::Services::Touch::TouchData;
    Engine::Event<const Data&> detected, began, moved, ended;

    void AddTouchDetected(TouchHandler handler) override { detected += std::move(handler); }
    void RemoveTouchDetected(const TouchHandler& handler) override { detected -= handler; }
    void AddTouchBegan(TouchHandler handler) override { began += std::move(handler); }
    void RemoveTouchBegan(const TouchHandler& handler) override { began -= handler; }
    void AddTouchMoved(TouchHandler handler) override { moved += std::move(handler); }
    void RemoveTouchMoved(const TouchHandler& handler) override { moved -= handler; }
    void AddTouchEnded(TouchHandler handler) override { ended += std::move(handler); }
    void RemoveTouchEnded(const TouchHandler& handler) override { ended -= handler; }
    bool IsEnabled() const override { return true; }
    void EnableTouchDetection() override {}
    void DisableTouchDetection() override {}

    /// A detected touch in `phase` at a fixed screen point.
    void Raise(Engine::TouchPhase phase) { detected.Invoke(Data({10.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, phase, 0.0f, 0)); }
    std::size_t HandlerCount() const { return detected.Count(); }
};

/// Records every pause and resume and holds the reasons as the real service does: a set in
/// the order taken.
struct TimeScaleDouble : Core::Services::TimeManagement::ITimeScaleManagementService {
    std::vector<std::string> pauses;
    std::vector<std::string> resumes;
    std::vector<std::string> held;

    void RegisterTimerAction(const std::string&, std::function<void()>, float) override {}
    void UnregisterTimerAction(const std::string&) override {}
    void PauseGame(const std::string& reason) override {
        pauses.push_back(reason);
        if (!reason.empty() && !Holds(reason)) {
            held.push_back(reason);
        }
    }
    void ResumeGame(const std::string& reason) override {
        resumes.push_back(reason);
        std::erase(held, reason);
    }
    bool Holds(const std::string& reason) const { return std::find(held.begin(), held.end(), reason) != held.end(); }
};

/// Steps count as executed when the test says so (`executed`) or once reported.
struct RecordingProgression final : Features::Progression::IProgressionService {
    std::vector<std::string> executed;
    std::vector<std::string> reported;

    void LoadProgressionEvents() override {}
    void SaveProgressions() override {}
    bool IsSingleProgressionIdExecuted(const std::string& id) const override {
        return std::find(executed.begin(), executed.end(), id) != executed.end() ||
               std::find(reported.begin(), reported.end(), id) != reported.end();
    }
    void ReportSingleProgressionEventExecuted(const std::string& id) override {
        if (!id.empty()) {
            reported.push_back(id);
        }
    }
};

/// Opens nothing; keeps every request in order.
struct RecordingViewManager final : Features::ViewManagement::IViewManagerService {
    struct Request {
        std::type_index type;
        Features::ViewManagement::ViewArguments args;
    };
    std::vector<Request> requests;
    std::vector<std::type_index> opened;
    std::vector<std::type_index> withdrawn;
    std::vector<Features::ViewManagement::Data::ViewLayer> droppedQueues;

    void OpenViewOfType(std::type_index viewType, Features::ViewManagement::ViewArguments args) override {
        opened.push_back(viewType);
        requests.push_back({viewType, std::move(args)});
    }
    void CloseMainViews() override {}
    void WithdrawViewOfType(std::type_index viewType) override { withdrawn.push_back(viewType); }
    void DropQueuedViews(Features::ViewManagement::Data::ViewLayer layer) override { droppedQueues.push_back(layer); }

    /// The arguments of every request for View, in order.
    template <typename View> std::vector<Features::ViewManagement::ViewArguments> ArgumentsOf() const {
        std::vector<Features::ViewManagement::ViewArguments> found;
        for (const Request& request : requests) {
            if (request.type == std::type_index(typeid(View))) {
                found.push_back(request.args);
            }
        }
        return found;
    }
};

} // namespace GameTests
