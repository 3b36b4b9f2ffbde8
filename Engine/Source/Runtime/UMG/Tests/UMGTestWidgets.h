#pragma once

// Widgets for the widget tests: each writes what happens to it into one shared log ("Construct Menu",
// "Preview Menu Escape", ...) and handles the keys a test tells it to.

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "CoreMinimal.h"
#include <functional>
#include <string>

#include "UMGTestWidgets.generated.h"

class UCanvasPanel;
class UVerticalBox;

struct FWidgetTestLog
{
    static TArray<FString>& Get();
    static void Add(const UObject& Widget, const TCHAR* Event, const FString& Detail = FString());
    // The entries joined by ", ".
    static std::string Joined();
    // The entries that start with Prefix, joined.
    static std::string Joined(const TCHAR* Prefix);
};

UCLASS()
class UTestLogWidget : public UUserWidget
{
    GENERATED_BODY()

public:
    // Keys answered as handled in the preview, key-down and key-up steps.
    TArray<FKey> PreviewHandledKeys;
    TArray<FKey> KeyDownHandledKeys;
    TArray<FKey> KeyUpHandledKeys;
    TArray<FKey> MouseHandledButtons;
    // Called from this widget's tick (once), to change the screen while the viewport ticks.
    std::function<void()> OnNextTick;
    // The last tick's geometry.
    FGeometry LastTickGeometry;

    FReply NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
    FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
    FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
    FReply NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;
    FReply NativeOnMouseButtonUp(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;

    void Construct_Implementation() override;

protected:
    void NativeOnInitialized() override;
    void NativeConstruct() override;
    void NativeDestruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    void NativePaint(FPaintContext& InContext) const override;
};

// A layout: a canvas root holding a vertical box, which holds the inner log widget "Inner".
UCLASS()
class UTestLayoutWidget : public UTestLogWidget
{
    GENERATED_BODY()

public:
    UTestLogWidget* GetInner() const;
    UCanvasPanel* GetCanvas() const;
    UVerticalBox* GetBox() const;

protected:
    void NativeBuildWidgetTree(UWidgetTree& Tree) override;
};

UCLASS(Abstract)
class UTestAbstractWidget : public UUserWidget
{
    GENERATED_BODY()
};
