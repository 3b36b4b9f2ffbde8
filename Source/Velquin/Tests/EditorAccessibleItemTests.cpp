// The placeable-item model: the answers of the item interface through its dispatchers.

#include "Foundation/VQEditorAccessibleActor.h"
#include "Foundation/VQEditorAccessiblePawn.h"
#include "Foundation/VQInGameProperty.h"
#include "VQTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

namespace
{
// The four answers of the item interface, gathered so that one call to Ask covers them all.
struct FItemAnswers
{
    std::string FriendlyName;
    bool bCanBeSpawned = false;
    bool bCanBeSelected = false;
    int32 NumProperties = 0;
};

// Asks through the static Execute functions and not through a cast to the interface. They accept
// any object, including one that is no item and a null pointer, and they reach overrides made in
// script.
FItemAnswers Ask(const UObject* Object)
{
    FItemAnswers Answers;
    Answers.FriendlyName = U8(IVQEditorAccessibleItemInterface::Execute_GetFriendlyName(Object));
    Answers.bCanBeSpawned = IVQEditorAccessibleItemInterface::Execute_CanBeSpawned(Object);
    Answers.bCanBeSelected = IVQEditorAccessibleItemInterface::Execute_CanBeSelected(Object);
    Answers.NumProperties = IVQEditorAccessibleItemInterface::Execute_GetInGameProperties(Object).Num();
    return Answers;
}
}

using EditorAccessibleItemTest = FVQTestWorld;

TEST_F(EditorAccessibleItemTest, BothBasesAnswerUnnamedNotSpawnableNotSelectableWithoutProperties)
{
    for (UClass* Class : {AVQEditorAccessibleActor::StaticClass(), AVQEditorAccessiblePawn::StaticClass(),
                          AVQTestOtherItem::StaticClass()})
    {
        SCOPED_TRACE(U8(Class->GetName()));
        EXPECT_TRUE(Class->ImplementsInterface(UVQEditorAccessibleItemInterface::StaticClass()));
        // The class defaults and a spawned instance have to answer alike. The cast gives both
        // entries the same pointer type, which the list in the loop needs.
        for (const UObject* Object : {Class->GetDefaultObject(), static_cast<UObject*>(World->SpawnActor(Class))})
        {
            const FItemAnswers Answers = Ask(Object);
            EXPECT_EQ(Answers.FriendlyName, "Unnamed");
            EXPECT_FALSE(Answers.bCanBeSpawned);
            EXPECT_FALSE(Answers.bCanBeSelected);
            EXPECT_EQ(Answers.NumProperties, 0);
        }
    }
}

TEST_F(EditorAccessibleItemTest, TheDefaultNameIsALocalizableTextKeyedUnnamed)
{
    const UObject* Defaults = AVQEditorAccessibleActor::StaticClass()->GetDefaultObject();
    const FText Name = IVQEditorAccessibleItemInterface::Execute_GetFriendlyName(Defaults);
    // A culture-invariant text would be left out of translation, so the name has to be an ordinary
    // text with a key.
    EXPECT_FALSE(Name.IsCultureInvariant());
    EXPECT_EQ(U8(FTextInspector::GetNamespace(Name)), "");
    EXPECT_EQ(U8(FTextInspector::GetKey(Name)), "Unnamed");
    EXPECT_EQ(U8(FTextInspector::GetSourceString(Name)), "Unnamed");
}

TEST_F(EditorAccessibleItemTest, AnObjectThatIsNoItemAnswersFalseAndEmpty)
{
    // One object without the interface and one null pointer. Both are cast so that the list has a
    // single element type.
    for (const UObject* Object :
         {static_cast<const UObject*>(Spawn<AVQTestPlainActor>()), static_cast<const UObject*>(nullptr)})
    {
        const FItemAnswers Answers = Ask(Object);
        // The empty name differs from the "Unnamed" of a real item, so a caller can tell the two
        // apart.
        EXPECT_EQ(Answers.FriendlyName, "");
        EXPECT_FALSE(Answers.bCanBeSpawned);
        EXPECT_FALSE(Answers.bCanBeSelected);
        EXPECT_EQ(Answers.NumProperties, 0);
    }
}

TEST_F(EditorAccessibleItemTest, AnOverrideReplacesOnlyItsOwnAnswerForTheClassAndItsSubclasses)
{
    // The child class is held to the same answers as its parent, which shows that the overrides
    // are inherited.
    for (UClass* Class : {AVQTestSpawnableItem::StaticClass(), AVQTestSpawnableChildItem::StaticClass()})
    {
        SCOPED_TRACE(U8(Class->GetName()));
        const FItemAnswers Answers = Ask(World->SpawnActor(Class));
        EXPECT_EQ(Answers.FriendlyName, "Scripted name");
        // Spawnable from its defaults, but a click does not select it.
        EXPECT_TRUE(Answers.bCanBeSpawned);
        // Being spawnable and being selectable are separate answers: this one keeps the default of
        // the base.
        EXPECT_FALSE(Answers.bCanBeSelected);
        EXPECT_EQ(Answers.NumProperties, 0);
        // Asked of the class defaults, so it is known whether an item can be spawned before any
        // instance exists.
        EXPECT_TRUE(IVQEditorAccessibleItemInterface::Execute_CanBeSpawned(Class->GetDefaultObject()));
    }
}

TEST_F(EditorAccessibleItemTest, AnItemListsTheInGamePropertiesItsClassDefines)
{
    AVQTestListingItem* Item = Spawn<AVQTestListingItem>();
    // Set on this one instance, so the text "4" read below has to come from the item itself.
    Item->CargoCount = 4;
    const TArray<UVQInGameProperty*> Properties = IVQEditorAccessibleItemInterface::Execute_GetInGameProperties(Item);
    // Fatal, as the lines below read the first property.
    ASSERT_EQ(Properties.Num(), 1);
    EXPECT_EQ(U8(Properties[0]->GetPropertyName()), "CargoCount");
    // The property is handed the item to read from, so it describes a field of the class and does
    // not hold a value of its own.
    EXPECT_EQ(U8(Properties[0]->GetValueAsString(Item)), "4");
    EXPECT_TRUE(Properties[0]->GetIsUserEditable());
}
