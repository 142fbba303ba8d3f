#pragma once
// Opens views by naming their class: `viewManager->OpenView<MenuView>()`,
// `viewManager->OpenView<InGameLevelUpPopupView>(level, cards)`. One view is open per layer;
// further requests for an occupied layer wait in that layer's queue, first in, first out.
#include "Features/ViewManagement/ViewArguments.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Features::UI::ViewManagement {

class IViewManagerService {
  public:
    virtual ~IViewManagerService() = default;

    /// Opens, or queues, a view of class T with `args` (each packed as it is, see
    /// MakeViewArguments). Throws InvalidOperationError "No prefab defined for view type: T"
    /// when no template declares T; then nothing is closed, created or queued.
    template <typename T, typename... Args> void OpenView(Args&&... args) {
        OpenViewOfType(typeid(T), Features::ViewManagement::MakeViewArguments(std::forward<Args>(args)...));
    }

    /// OpenView with the type given at run time.
    virtual void OpenViewOfType(std::type_index viewType, Features::ViewManagement::ViewArguments args) = 0;
    /// Asks every view on the main layer to close.
    virtual void CloseMainViews() = 0;
};

} // namespace Features::UI::ViewManagement
