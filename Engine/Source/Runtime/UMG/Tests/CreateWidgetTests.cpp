// CreateWidget: who owns the widget and which player it works for, and the cases that make no widget.

#include "Components/CanvasPanel.h"
#include "Engine/World.h"
#include "UMGTestFixture.h"

using CreateWidgetTest = FUMGTest;

// The world is only the way in: the widget's outer is the game instance, and its player is the
// first local player, whose controller the fixture keeps in Controller.
TEST_F(CreateWidgetTest, AWorldWidgetBelongsToTheGameInstanceAndWorksForTheFirstLocalPlayer)
{
    UTestLogWidget* Widget = CreateWidget<UTestLogWidget>(World(), UTestLogWidget::StaticClass());
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->GetOuter(), GameInstance());
    EXPECT_EQ(Widget->GetOwningPlayer(), Controller);
    EXPECT_EQ(Widget->GetOwningLocalPlayer(), GameInstance()->GetFirstGamePlayer());
    EXPECT_TRUE(Widget->GetPlayerContext().IsValid());
    EXPECT_EQ(Widget->GetWorld(), World());
    ASSERT_NE(Widget->WidgetTree, nullptr);
    // CreateWidget has already initialised the widget, so one more call must answer false and
    // build nothing twice.
    EXPECT_FALSE(Widget->Initialize()) << "initialised once";
}

TEST_F(CreateWidgetTest, APlayerWidgetBelongsToItsController)
{
    UTestLogWidget* Widget = CreateWidget<UTestLogWidget>(Controller, UTestLogWidget::StaticClass());
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->GetOuter(), Controller);
    EXPECT_EQ(Widget->GetOwningPlayer(), Controller);
    EXPECT_EQ(Widget->GetWorld(), World());

    // Starting from the game instance gives the same outer and the same player as starting from
    // the world.
    UTestLogWidget* FromGame = CreateWidget<UTestLogWidget>(GameInstance(), UTestLogWidget::StaticClass());
    ASSERT_NE(FromGame, nullptr);
    EXPECT_EQ(FromGame->GetOuter(), GameInstance());
    EXPECT_EQ(FromGame->GetOwningPlayer(), Controller);

    UTestLogWidget* Other = CreateWidget<UTestLogWidget>(World(), UTestLogWidget::StaticClass());
    // Taking the player away must not cut the widget off from its world, which is still found
    // through the game instance that is its outer.
    Other->SetOwningPlayer(nullptr);
    EXPECT_EQ(Other->GetOwningPlayer(), nullptr);
    EXPECT_EQ(Other->GetWorld(), World()) << "the outer chain's world";
    Other->SetOwningPlayer(Controller);
    EXPECT_EQ(Other->GetOwningPlayer(), Controller);
}

TEST_F(CreateWidgetTest, NoWidgetForAMissingWrongOrAbstractClass)
{
    struct FCase
    {
        const char* Name;
        UClass* Class;
    };
    const FCase Cases[] = {
        {"no class", nullptr},
        {"not a user widget", UCanvasPanel::StaticClass()},
        {"not a widget", AActor::StaticClass()},
        {"abstract", UTestAbstractWidget::StaticClass()},
    };
    // Each of the four classes is tried with all three owner types, so a check left out for one
    // owner shows up here. A refusal is a plain null.
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(CreateWidget<UUserWidget>(World(), Case.Class), nullptr) << Case.Name;
        EXPECT_EQ(CreateWidget<UUserWidget>(Controller, Case.Class), nullptr) << Case.Name;
        EXPECT_EQ(CreateWidget<UUserWidget>(GameInstance(), Case.Class), nullptr) << Case.Name;
    }
    // A class that is a user widget but not the type asked for.
    EXPECT_EQ(CreateWidget<UTestLayoutWidget>(World(), UTestLogWidget::StaticClass()), nullptr);
}

TEST_F(CreateWidgetTest, NoWidgetWithoutAnOwnerOrOnADedicatedServer)
{
    // The casts name the owner type, which a bare nullptr would leave open.
    EXPECT_EQ(CreateWidget<UTestLogWidget>(static_cast<UWorld*>(nullptr)), nullptr);
    EXPECT_EQ(CreateWidget<UTestLogWidget>(static_cast<APlayerController*>(nullptr)), nullptr);
    EXPECT_EQ(CreateWidget<UTestLogWidget>(static_cast<UGameInstance*>(nullptr)), nullptr);

    // The net mode is set on the world, yet it also stops a widget that is made from the game
    // instance.
    World()->SetNetMode(NM_DedicatedServer);
    EXPECT_EQ(CreateWidget<UTestLogWidget>(World()), nullptr);
    EXPECT_EQ(CreateWidget<UTestLogWidget>(GameInstance()), nullptr);
    // The same call works again on a listen server, which shows that the net mode caused the nulls
    // above and not the owner or the class.
    World()->SetNetMode(NM_ListenServer);
    EXPECT_NE(CreateWidget<UTestLogWidget>(World()), nullptr);
}

// A controller that is merely spawned has no local player behind it, unlike the fixture's
// Controller, which is read from one. There is no screen to own a widget for, so the answer is
// null.
TEST_F(CreateWidgetTest, AControllerWithoutALocalPlayerOwnsNoWidget)
{
    APlayerController* Remote = World()->SpawnActor<APlayerController>();
    ASSERT_NE(Remote, nullptr);
    EXPECT_EQ(CreateWidget<UTestLogWidget>(Remote), nullptr);
}
