/*
 * Tests the view factory on its own: creating views without a resolver, refusing a layer that has
 * no active container, and closing the views of the main layer. The first test builds a separate
 * factory by hand, and the others use the one wired by the fixture.
 */
#include "Features/ViewManagement/ViewsFixture.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>

namespace ViewTests {
namespace {

using ViewFactory = ViewsTest;

TEST_F(ViewFactory, WithoutResolverMakesPlainUninjectedCopies) {
    Engine::GameObject* root = Engine::GameObject::Create("Bare");
    auto* bare = root->AddComponent<Features::ViewManagement::Impl::ViewFactory>();
    bare->SetViewsLibrary(library);
    // A popup needs a container of its layer under the factory, so this hand-built one gets a
    // single popup container.
    Engine::GameObject::Create("Popups", &root->transform())
        ->AddComponent<Features::ViewManagement::Impl::ViewContainer>()
        ->SetLayer(ViewLayer::PopupView);

    const auto view = bare->CreateView(typeid(TestPopupView), {});

    auto* popup = dynamic_cast<TestPopupView*>(view.Get());
    ASSERT_NE(popup, nullptr);
    // Construct was never called on this factory, so the copy has no event bus when it wakes, yet
    // it is still handed its arguments once.
    EXPECT_FALSE(popup->injectedBeforeAwake);
    EXPECT_EQ(popup->received.size(), 1u);
}

TEST_F(ViewFactory, LayerWithoutActiveContainerIsAClearError) {
    // An inactive container does not count as present, so creation must throw and leave no
    // half-made popup behind.
    factory->GetContainerForLayer(ViewLayer::PopupView)->gameObject().SetActive(false);

    EXPECT_THROW(factory->CreateView(typeid(TestPopupView), {}), Engine::InvalidOperationError);
    EXPECT_TRUE(Open<TestPopupView>().empty());
}

TEST_F(ViewFactory, CloseMainViewsClosesOnlyMainLayerViews) {
    manager->OpenView<TestMainView>();
    // The two views sit on different layers, so both are open when CloseMainViews runs.
    manager->OpenView<TestPopupView>();

    factory->CloseMainViews();
    driver.Step();

    EXPECT_TRUE(Open<TestMainView>().empty());
    EXPECT_EQ(Open<TestPopupView>().size(), 1u);
}

} // namespace
} // namespace ViewTests
