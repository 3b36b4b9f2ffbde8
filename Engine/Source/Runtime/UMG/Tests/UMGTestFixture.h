#pragma once

// The fixture of the widget tests: a booted engine on a test map, its game viewport, the local player's
// controller, a scripted input source and an empty widget log. Widgets made with MakeWidget are kept from
// the collector that runs after every frame (as a game keeps its widgets in properties).

#include "Blueprint/UserWidget.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/InputSource.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "Slate/ViewportWidgetLayer.h"
#include "Tests/EngineTestFixture.h"
#include "UMGTestWidgets.h"

class FUMGTest : public FEngineTest
{
protected:
    void SetUp() override
    {
        FEngineTest::SetUp();
        FWidgetTestLog::Get().Empty();
        ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
        Loop.SetInputSource(&Source);
        Viewport = FirstContext().GameViewport;
        ASSERT_NE(Viewport, nullptr);
        Controller = GameInstance()->GetFirstGamePlayer()->PlayerController;
        ASSERT_NE(Controller, nullptr);
    }

    void TearDown() override
    {
        FSlateApplication::ResetForTesting();
        FWidgetTestLog::Get().Empty();
        FEngineTest::TearDown();
    }

    template <class T = UTestLogWidget>
    T* MakeWidget(const TCHAR* Name, UClass* Class = T::StaticClass())
    {
        T* Widget = CreateWidget<T>(World(), Class);
        EXPECT_NE(Widget, nullptr);
        if (Widget != nullptr)
        {
            EXPECT_TRUE(Widget->Rename(Name));
            Widget->AddToRoot();
        }
        return Widget;
    }

    UViewportWidgetLayer* Layer() const { return UViewportWidgetLayer::Find(Viewport); }
    uint64 NextFrame() const { return Loop.GetFrameCount() + 1; }

    FScriptedInputSource Source;
    UGameViewportClient* Viewport = nullptr;
    APlayerController* Controller = nullptr;
};
