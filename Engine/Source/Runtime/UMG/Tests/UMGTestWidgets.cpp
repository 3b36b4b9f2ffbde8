/*
 * Records what happens to the test widgets as lines of text in one shared log, so that a test can
 * compare a whole sequence of events with one string. Each overridden event of the log widget
 * writes its line first and then calls the base class. For input events the base's reply is
 * dropped, and the answer comes from the lists of keys or buttons that the test filled. The layout
 * widget adds a small fixed tree with a log widget inside, for tests of nesting. The log outlives
 * the widgets and grows until somebody empties it.
 */
#include "UMGTestWidgets.h"

#include "Components/CanvasPanel.h"
#include "Components/VerticalBox.h"
#include "Containers/StringConv.h"
#include "Templates/Casts.h"

// Made on first use and shared by all widgets. It is returned by reference, so a test can empty it
// through the same call.
TArray<FString>& FWidgetTestLog::Get()
{
    static TArray<FString> Log;
    return Log;
}

// Builds "Event Name" or "Event Name Detail", such as "Tick Menu" or "KeyDown Inner Escape
// repeat". The name is read at the time of the event, so an entry written before a rename keeps
// the old one.
void FWidgetTestLog::Add(const UObject& Widget, const TCHAR* Event, const FString& Detail)
{
    FString Entry = FString(Event) + TEXT(" ") + Widget.GetName();
    if (!Detail.IsEmpty())
    {
        Entry += TEXT(" ") + Detail;
    }
    Get().Add(Entry);
}

std::string FWidgetTestLog::Joined()
{
    return Joined(TEXT(""));
}

std::string FWidgetTestLog::Joined(const TCHAR* Prefix)
{
    std::string Result;
    for (const FString& Entry : Get())
    {
        // The prefix is compared with the start of the entry, which is the event. "Mouse"
        // therefore takes MouseDown and MouseUp, while "Construct" leaves out ScriptConstruct.
        if (Entry.StartsWith(Prefix))
        {
            // The separator goes in front of every match but the first, so the result has none at
            // its end and is empty when nothing matches.
            Result += (Result.empty() ? "" : ", ") + FStringConv::ToUtf8(Entry);
        }
    }
    return Result;
}

namespace
{
FString DescribeKey(const FKeyEvent& KeyEvent)
{
    return KeyEvent.GetKey().ToString() + (KeyEvent.IsRepeat() ? TEXT(" repeat") : TEXT(""));
}

// A key that is not in the list is answered as unhandled, so with empty lists the widget only
// watches and lets the event travel on.
FReply Answer(const TArray<FKey>& HandledKeys, const FKey& Key)
{
    return HandledKeys.Contains(Key) ? FReply::Handled() : FReply::Unhandled();
}
}

// Logging before the base call keeps this entry ahead of whatever the base call may cause; the
// other events follow the same pattern.
FReply UTestLogWidget::NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
    FWidgetTestLog::Add(*this, TEXT("Preview"), DescribeKey(InKeyEvent));
    Super::NativeOnPreviewKeyDown(InGeometry, InKeyEvent);
    return Answer(PreviewHandledKeys, InKeyEvent.GetKey());
}

FReply UTestLogWidget::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
    FWidgetTestLog::Add(*this, TEXT("KeyDown"), DescribeKey(InKeyEvent));
    Super::NativeOnKeyDown(InGeometry, InKeyEvent);
    return Answer(KeyDownHandledKeys, InKeyEvent.GetKey());
}

FReply UTestLogWidget::NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
    FWidgetTestLog::Add(*this, TEXT("KeyUp"), DescribeKey(InKeyEvent));
    Super::NativeOnKeyUp(InGeometry, InKeyEvent);
    return Answer(KeyUpHandledKeys, InKeyEvent.GetKey());
}

// Press and release consult the same list, so a button handled on the way down is handled on the
// way up too.
FReply UTestLogWidget::NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
    FWidgetTestLog::Add(*this, TEXT("MouseDown"), InMouseEvent.GetEffectingButton().ToString());
    Super::NativeOnMouseButtonDown(InGeometry, InMouseEvent);
    return Answer(MouseHandledButtons, InMouseEvent.GetEffectingButton());
}

FReply UTestLogWidget::NativeOnMouseButtonUp(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
    FWidgetTestLog::Add(*this, TEXT("MouseUp"), InMouseEvent.GetEffectingButton().ToString());
    Super::NativeOnMouseButtonUp(InGeometry, InMouseEvent);
    return Answer(MouseHandledButtons, InMouseEvent.GetEffectingButton());
}

// The script side of construction has its own word in the log, which lets tests tell it from the
// native Construct.
void UTestLogWidget::Construct_Implementation()
{
    FWidgetTestLog::Add(*this, TEXT("ScriptConstruct"));
}

void UTestLogWidget::NativeOnInitialized()
{
    FWidgetTestLog::Add(*this, TEXT("Initialized"));
    Super::NativeOnInitialized();
}

void UTestLogWidget::NativeConstruct()
{
    FWidgetTestLog::Add(*this, TEXT("Construct"));
    Super::NativeConstruct();
}

void UTestLogWidget::NativeDestruct()
{
    FWidgetTestLog::Add(*this, TEXT("Destruct"));
    Super::NativeDestruct();
}

void UTestLogWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
    FWidgetTestLog::Add(*this, TEXT("Tick"));
    LastTickGeometry = MyGeometry;
    Super::NativeTick(MyGeometry, InDeltaTime);
    if (OnNextTick)
    {
        // The action is moved out and the member cleared before the call, so it runs once and may
        // itself set a new action for a later tick. A moved-from std::function has no specified
        // content, hence the explicit null.
        const std::function<void()> Action = MoveTemp(OnNextTick);
        OnNextTick = nullptr;
        Action();
    }
}

// The layer number becomes the detail, so "Paint B 1" shows at which layer the widget was painted.
void UTestLogWidget::NativePaint(FPaintContext& InContext) const
{
    FWidgetTestLog::Add(*this, TEXT("Paint"), FString::FromInt(InContext.LayerId));
    Super::NativePaint(InContext);
}

// Null when there is no tree yet, when no widget has this name, or when it is of another type.
UTestLogWidget* UTestLayoutWidget::GetInner() const
{
    return WidgetTree != nullptr ? Cast<UTestLogWidget>(WidgetTree->FindWidget(TEXT("Inner"))) : nullptr;
}

UCanvasPanel* UTestLayoutWidget::GetCanvas() const
{
    return Cast<UCanvasPanel>(GetRootWidget());
}

UVerticalBox* UTestLayoutWidget::GetBox() const
{
    return WidgetTree != nullptr ? Cast<UVerticalBox>(WidgetTree->FindWidget(TEXT("Box"))) : nullptr;
}

// Builds Canvas, Box and Inner, each holding the next. GetInner and GetBox search by these names
// and GetCanvas takes the root, so a changed name or root has to be changed there as well.
void UTestLayoutWidget::NativeBuildWidgetTree(UWidgetTree& Tree)
{
    UCanvasPanel* Canvas = Tree.ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Canvas"));
    UVerticalBox* Box = Tree.ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Box"));
    UTestLogWidget* Inner = Tree.ConstructWidget<UTestLogWidget>(UTestLogWidget::StaticClass(), TEXT("Inner"));
    Canvas->AddChild(Box);
    Box->AddChild(Inner);
    Tree.RootWidget = Canvas;
}
