#pragma once
// Opens views by naming their class: `viewManager->OpenView<MenuView>()`,
// `viewManager->OpenView<InGameLevelUpPopupView>(level, cards)`. One view is open per layer;
// further requests for an occupied layer wait in that layer's queue, first in, first out.
#include "Features/ViewManagement/Data/ViewLayer.h"
#include "Features/ViewManagement/ViewArguments.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Features::ViewManagement {

class IViewManagerService {
  public:
    virtual ~IViewManagerService() = default;

    /// Opens, or queues, a view of class T with `args` (each packed as it is, see
    /// MakeViewArguments). Throws InvalidOperationError "No prefab defined for view type: T"
    /// when no template declares T; then nothing is closed, created or queued.
    template <typename T, typename... Args> void OpenView(Args&&... args) {
        OpenViewOfType(typeid(T), Features::ViewManagement::MakeViewArguments(std::forward<Args>(args)...));
    }

    /// Withdraws the views of class T (found under any of its lookup keys) whose moment has
    /// passed: requests still waiting are dropped, and the open ones are asked to close (one
    /// already closing is left to finish). An unknown type withdraws nothing.
    template <typename T> void WithdrawView() { WithdrawViewOfType(typeid(T)); }

    /// OpenView with the type given at run time.
    virtual void OpenViewOfType(std::type_index viewType, Features::ViewManagement::ViewArguments args) = 0;
    /// Asks every view on the main layer to close.
    virtual void CloseMainViews() = 0;
    /// WithdrawView with the type given at run time.
    virtual void WithdrawViewOfType(std::type_index viewType) = 0;
    /// Drops every request waiting in the layer's queue; the open views stay.
    virtual void DropQueuedViews(Features::ViewManagement::Data::ViewLayer layer) = 0;
};

} // namespace Features::ViewManagement
