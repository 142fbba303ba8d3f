/*
 * Tests how the views library finds the template for a requested type. Lookups go through
 * GetPrefabForView with the fixture's four templates or with a small library built in the test.
 * They cover the accepted keys, the inactive state of template views, the caching of the lookup
 * map and the skipping of unusable entries.
 */
#include "Features/ViewManagement/ViewsFixture.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>

namespace ViewTests {
namespace {

using ViewsLibrary = ViewsTest;

std::string RootName(const Engine::Ref<ABaseViewComponent>& view) {
    return view ? view->gameObject().name() : "<none>";
}

// All the templates answer to IViewComponent and the last one listed wins, which is SlowPopup in
// the fixture's order.
TEST_F(ViewsLibrary, FindsTemplatesByClassViewMarkerAndLastForIViewComponent) {
    struct Case {
        std::type_index key;
        const char* root;
    };
    for (const Case& c :
         {Case{typeid(TestMainView), "Main(Clone)"}, Case{typeid(ITestMarkerView), "Main(Clone)"},
          Case{typeid(TestPopupView), "Popup(Clone)"}, Case{typeid(IViewComponent), "SlowPopup(Clone)"}}) {
        EXPECT_EQ(RootName(library->GetPrefabForView(c.key)), c.root);
    }
    // TestPopupView lists IPlainMarker among its interfaces, but that type does not derive from
    // IViewComponent and so never becomes a key.
    EXPECT_THROW(library->GetPrefabForView(typeid(IPlainMarker)), Engine::InvalidOperationError);
}

// A template view must stay inactive: it has been handed no arguments and a scene-wide search does
// not find it, so it cannot be mistaken for an open view.
TEST_F(ViewsLibrary, TemplateViewsAreInertAndReadTheirLayer) {
    const auto view = library->GetPrefabForView(typeid(TestSlowPopupView));

    ASSERT_TRUE(view);
    EXPECT_EQ(view->Layer(), ViewLayer::PopupView);
    EXPECT_FALSE(view->gameObject().activeInHierarchy());
    EXPECT_EQ(dynamic_cast<TestView*>(view.Get())->received.size(), 0u);
    EXPECT_EQ(Engine::FindObjectOfType<TestView>(), nullptr);
}

TEST_F(ViewsLibrary, MapIsBuiltOnFirstLookupOnly) {
    library->GetPrefabForView(typeid(TestMainView));
    // The map already exists by now, so the new list has no effect. A library's views have to be
    // set before its first lookup.
    library->SetViews({});

    EXPECT_TRUE(library->GetPrefabForView(typeid(TestMainView)));
}

TEST_F(ViewsLibrary, EmptyEntriesAndRootsWithoutViewAreSkipped) {
    // Of the three entries, one is empty and one has a root without a view. Only the popup remains
    // to answer the lookup.
    auto* other = Engine::CreateObject<Features::ViewManagement::Impl::ViewsLibrary>();
    other->SetViews({{},
                     ReadViewPrefab(R"({"root": {"name": "NoView"}})", "Tests/NoView.prefab.json"),
                     ViewPrefab("Popup", "ViewTestsPopupView", "PopupView")});

    EXPECT_EQ(RootName(other->GetPrefabForView(typeid(IViewComponent))), "Popup(Clone)");
}

TEST_F(ViewsLibrary, EmptyLibraryFailsEveryLookup) {
    auto* empty = Engine::CreateObject<Features::ViewManagement::Impl::ViewsLibrary>();

    EXPECT_THROW(empty->GetPrefabForView(typeid(IViewComponent)), Engine::InvalidOperationError);
}

} // namespace
} // namespace ViewTests
