/*
 * Runs the whole tool in-process over small module folders written to a temporary directory, then
 * checks the exit code, the messages and the files left behind. The fixture's WriteHeader lays out
 * the sources, Options points the outputs below Root / "Generated", and Run keeps the message text
 * in Errors for the checks that follow it. Two plain tests at the end cover the command-line
 * parser and the file writer without the fixture.
 */
#include "FileUtilities.h"
#include "HeaderToolApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
    const char* const DoorHeader = R"(#pragma once
#include "Door.generated.h"

UENUM()
enum class EDoorState : uint8 { Closed, Open };

UCLASS()
class UDoor : public UObject
{
    GENERATED_BODY()
public:
    UPROPERTY()
    EDoorState State;
};
)";

    // A module folder in a temporary directory, and a run of the tool over it.
    class HeaderToolApp : public testing::Test
    {
    protected:
        void SetUp() override
        {
            // The test name plus the clock's tick count keeps repeated or parallel runs out of
            // each other's folders.
            const std::string Name = std::string("HeaderToolApp_")
                + testing::UnitTest::GetInstance()->current_test_info()->name() + "_"
                + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
            Root = fs::temp_directory_path() / Name;
            // The output folder is not created here, so a run has to make it.
            fs::create_directories(Root / "Module" / "Public");
        }

        void TearDown() override
        {
            fs::remove_all(Root);
        }

        // Returns the full path, which is the form the options take and the error messages show.
        // Writing to an existing path replaces its text; the tests use this to edit a header
        // between two runs.
        std::string WriteHeader(const std::string& RelativePath, const std::string& Text)
        {
            const fs::path Path = Root / "Module" / RelativePath;
            fs::create_directories(Path.parent_path());
            // The temporary stream is closed at the end of this statement, so the text is in the
            // file before a run reads it.
            std::ofstream(Path) << Text;
            return Path.string();
        }

        // ExpectedList and ManifestsIn stay unset; a test that needs them sets them on the
        // returned object. Headers keep the order in which the caller gives them.
        FHeaderToolOptions Options(const std::vector<std::string>& Headers) const
        {
            FHeaderToolOptions Result;
            Result.ModuleName = "Game";
            Result.ModuleDir = (Root / "Module").string();
            Result.PackageName = "/Script/Game";
            Result.OutputDir = Output().string();
            Result.ManifestOut = (Output() / "Game.reflection").string();
            Result.StampFile = (Output() / "HeaderTool.stamp").string();
            Result.Headers = Headers;
            return Result;
        }

        // Errors is replaced by each run, so after two runs it shows the messages of the second
        // alone.
        int Run(const FHeaderToolOptions& RunOptions)
        {
            std::ostringstream Stream;
            const int Result = RunHeaderTool(RunOptions, Stream);
            Errors = Stream.str();
            return Result;
        }

        fs::path Output() const { return Root / "Generated"; }

        // An unreadable file fails the test without ending it: the caller goes on with Text as
        // ReadTextFile left it.
        std::string Read(const fs::path& Path) const
        {
            std::string Text;
            EXPECT_TRUE(ReadTextFile(Path.string(), Text)) << Path;
            return Text;
        }

        fs::path Root;
        std::string Errors;
    };
}

TEST_F(HeaderToolApp, WritesGlueManifestAndStampForReflectedHeadersOnly)
{
    const std::string Door = WriteHeader("Public/Door.h", DoorHeader);
    // This header mentions UCLASS in a macro definition but includes no .generated.h. It must
    // count as not reflected, and the mention must not be taken for a declaration.
    const std::string Plain = WriteHeader("Public/Plain.h", "#pragma once\n#define UCLASS(...)\nstruct FPlain {};\n");
    ASSERT_EQ(Run(Options({Door, Plain})), 0) << Errors;
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(fs::exists(Output() / "Door.generated.h"));
    EXPECT_TRUE(fs::exists(Output() / "Door.gen.cpp"));
    EXPECT_FALSE(fs::exists(Output() / "Plain.generated.h"));
    EXPECT_TRUE(fs::exists(Output() / "HeaderTool.stamp"));
    // The id joins the module name and the path relative to ModuleDir, so the temporary folder
    // does not show up in it.
    EXPECT_NE(Read(Output() / "Door.generated.h").find("#define CURRENT_FILE_ID FID_Game_Public_Door_h"),
        std::string::npos);
    // generic_string gives forward slashes, as the include line in the glue has them on all
    // platforms.
    EXPECT_NE(Read(Output() / "Door.gen.cpp").find("#include \"" + fs::path(Door).generic_string() + "\""),
        std::string::npos);
    const std::string Manifest = Read(Output() / "Game.reflection");
    // The newline in the fragment checks that nothing follows the class name on its line.
    EXPECT_NE(Manifest.find("class UDoor\n"), std::string::npos);
    EXPECT_NE(Manifest.find("enum EDoorState scoped\n"), std::string::npos);
}

TEST_F(HeaderToolApp, RewritesOnlyGlueWhoseTextChanged)
{
    const std::string Door = WriteHeader("Public/Door.h", DoorHeader);
    const std::string Lamp = WriteHeader("Public/Lamp.h",
        "#pragma once\n#include \"Lamp.generated.h\"\nUENUM()\nenum class ELamp : uint8 { Off };\n");
    ASSERT_EQ(Run(Options({Door, Lamp})), 0) << Errors;

    // An hour back is far enough that a rewrite shows even where file times are coarse.
    const auto Old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* Name : {"Door.generated.h", "Door.gen.cpp", "Lamp.generated.h", "Lamp.gen.cpp", "HeaderTool.stamp"})
    {
        fs::last_write_time(Output() / Name, Old);
    }
    // Adds one enumerator to Lamp.h and leaves Door.h alone, so Lamp.gen.cpp is the one glue file
    // whose text differs in the second run.
    WriteHeader("Public/Lamp.h", "#pragma once\n#include \"Lamp.generated.h\"\nUENUM()\nenum class ELamp : uint8 { Off, On };\n");
    ASSERT_EQ(Run(Options({Door, Lamp})), 0) << Errors;

    EXPECT_EQ(fs::last_write_time(Output() / "Door.generated.h"), Old);
    EXPECT_EQ(fs::last_write_time(Output() / "Door.gen.cpp"), Old);
    EXPECT_EQ(fs::last_write_time(Output() / "Lamp.generated.h"), Old); // the enum adds nothing to the header
    EXPECT_NE(fs::last_write_time(Output() / "Lamp.gen.cpp"), Old);
    EXPECT_NE(Read(Output() / "Lamp.gen.cpp").find("ELamp::On"), std::string::npos);
    // The stamp is renewed although most glue kept its time: it marks the last successful run, not
    // the last changed output.
    EXPECT_NE(fs::last_write_time(Output() / "HeaderTool.stamp"), Old);
}

TEST_F(HeaderToolApp, RemovesGlueOfHeadersThatAreNoLongerReflected)
{
    const std::string Door = WriteHeader("Public/Door.h", DoorHeader);
    ASSERT_EQ(Run(Options({Door})), 0) << Errors;
    // The header is still passed to the tool but no longer includes its glue, so what the first
    // run wrote for it is stale and has to go.
    WriteHeader("Public/Door.h", "#pragma once\nstruct FDoor {};\n");
    ASSERT_EQ(Run(Options({Door})), 0) << Errors;
    EXPECT_FALSE(fs::exists(Output() / "Door.generated.h"));
    EXPECT_FALSE(fs::exists(Output() / "Door.gen.cpp"));
    // The manifest exists even when the module has no reflected type left.
    EXPECT_TRUE(fs::exists(Output() / "Game.reflection"));
}

TEST_F(HeaderToolApp, ReportsAChangedSetOfReflectedHeadersAndUpdatesTheList)
{
    const std::string Door = WriteHeader("Public/Door.h", DoorHeader);
    const std::string Gone = (Root / "Module" / "Public" / "Gone.h").string();
    const fs::path List = Root / "ReflectedHeaders.txt";
    // The list holds one path per line. Gone.h is neither on disk nor among the headers of the
    // run, while Door.h is reflected but not listed, so both kinds of difference occur at once.
    std::ofstream(List) << Gone << "\n";
    FHeaderToolOptions RunOptions = Options({Door});
    RunOptions.ExpectedList = List.string();

    EXPECT_EQ(Run(RunOptions), 1);
    EXPECT_NE(Errors.find(Door + ":2: error: this header now includes its .generated.h"), std::string::npos) << Errors;
    EXPECT_NE(Errors.find(Gone + ":1: error: this header no longer includes"), std::string::npos) << Errors;
    // The failing run itself brings the list up to date, which is why the same options succeed on
    // the second run. No glue is written until then.
    EXPECT_EQ(Read(List), Door + "\n");
    EXPECT_FALSE(fs::exists(Output() / "Door.gen.cpp"));

    // With the list up to date the next run goes through.
    EXPECT_EQ(Run(RunOptions), 0) << Errors;
    EXPECT_TRUE(fs::exists(Output() / "Door.gen.cpp"));
}

TEST_F(HeaderToolApp, FailsWithoutWritingAnythingOnErrors)
{
    struct FCase
    {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Headers; // relative path, text
        std::string Error; // relative path and the rest of the message
    };
    const std::vector<FCase> Cases = {
        {"DeclarationsWithoutTheInclude",
            {{"Public/Door.h", "#pragma once\n\n  UCLASS()\nclass UDoor : public UObject\n{\n    GENERATED_BODY()\n};\n"}},
            "Public/Door.h:3: error: UCLASS in a header that does not #include \"Door.generated.h\""},
        {"DelegateWithoutTheInclude",
            {{"Public/Events.h", "#pragma once\nDECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnThing);\n"}},
            "Public/Events.h:2: error: DECLARE_DYNAMIC_MULTICAST_DELEGATE in a header that does not #include"},
        {"IncludeOfAnotherHeadersGlue",
            {{"Public/Door.h", "#pragma once\n#include \"Window.generated.h\"\n"}},
            "Public/Door.h:2: error: a header includes its own \"Door.generated.h\" only"},
        {"TwoHeadersOfOneName",
            {{"Public/Door.h", DoorHeader}, {"Private/Door.h", DoorHeader}},
            "Public/Door.h:1: error: a second reflected header named \"Door.h\""},
        {"ParseError",
            {{"Public/Door.h", "#include \"Door.generated.h\"\nUCLASS(\nclass UDoor : public UObject {};\n"}},
            "Public/Door.h:2: error: unbalanced parentheses in UCLASS(...)"},
        {"TypeDeclaredInTwoHeaders",
            {{"Public/A.h", "#include \"A.generated.h\"\nUENUM()\nenum class EDup : uint8 { X };\n"},
             {"Public/B.h", "#include \"B.generated.h\"\n\nUENUM()\nenum class EDup : uint8 { Y };\n"}},
            "Public/B.h:3: error: 'EDup' is already declared at"},
        {"UnknownType",
            {{"Public/Door.h", "#include \"Door.generated.h\"\nUSTRUCT()\nstruct FDoor\n{\n    GENERATED_BODY()\n"
                               "    UPROPERTY()\n    FMissing Value;\n};\n"}},
            "Public/Door.h:7: error: type 'FMissing'"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Both folders are emptied first, so a missing stamp or manifest says something about this
        // case and not about the one before it.
        fs::remove_all(Root / "Module");
        fs::remove_all(Output());
        std::vector<std::string> Headers;
        for (const auto& [Path, Text] : Case.Headers)
        {
            Headers.push_back(WriteHeader(Path, Text));
        }
        // Descending order passes Public/Door.h before Private/Door.h, and B.h before A.h. The
        // expected errors still name Public/Door.h and B.h as the second one, so the result must
        // not depend on the order of the command line.
        std::sort(Headers.begin(), Headers.end(), std::greater<>()); // "Public" after "Private" on purpose
        EXPECT_EQ(Run(Options(Headers)), 1);
        // Error is matched as the start of a message, so it can stop before parts that vary, such
        // as the temporary path after "already declared at".
        EXPECT_NE(Errors.find((Root / "Module").string() + "/" + Case.Error), std::string::npos) << Errors;
        EXPECT_FALSE(fs::exists(Output() / "HeaderTool.stamp"));
        EXPECT_FALSE(fs::exists(Output() / "Game.reflection"));
    }
}

TEST_F(HeaderToolApp, KnowsTheTypesOfDependenciesThroughTheirManifests)
{
    const std::string Door = WriteHeader("Public/Door.h", R"(#pragma once
#include "Door.generated.h"
UCLASS()
class UDoor : public UEngineThing
{
    GENERATED_BODY()
    UPROPERTY()
    FEngineStruct Value;
};
)");
    // Without a manifest the parent class and the property type are unknown, so the header that
    // passes below has to fail here.
    EXPECT_EQ(Run(Options({Door})), 1);
    const fs::path Manifest = Root / "Engine.reflection";
    // One kind and one name per line are enough to make a type of another module usable.
    std::ofstream(Manifest) << "class UEngineThing\nstruct FEngineStruct\n";
    FHeaderToolOptions RunOptions = Options({Door});
    RunOptions.ManifestsIn = {Manifest.string()};
    EXPECT_EQ(Run(RunOptions), 0) << Errors;
    // The module's own manifest lists its types only.
    EXPECT_EQ(Read(Output() / "Game.reflection").find("UEngineThing"), std::string::npos);

    // A manifest that cannot be read is an error in the usual file and line form, not an empty set
    // of types.
    RunOptions.ManifestsIn = {(Root / "Missing.reflection").string()};
    EXPECT_EQ(Run(RunOptions), 1);
    EXPECT_NE(Errors.find("Missing.reflection:1: error: cannot read the type manifest"), std::string::npos) << Errors;
}

TEST(HeaderToolCommandLine, ReadsOptionsAndHeaders)
{
    // Headers stand between the options on purpose: an argument that is neither an option nor its
    // value is a header. Repeated --manifest-in values add up in the order given.
    const FHeaderToolOptions Options = ParseHeaderToolCommandLine({"--module", "Engine", "--module-dir", "/m",
        "--package", "/Script/Engine", "--output", "/o", "--manifest-in", "/a.reflection", "A.h", "--manifest-in",
        "/b.reflection", "--expected", "/e.txt", "B.h"});
    EXPECT_EQ(Options.ModuleName, "Engine");
    EXPECT_EQ(Options.ModuleDir, "/m");
    EXPECT_EQ(Options.PackageName, "/Script/Engine");
    EXPECT_EQ(Options.OutputDir, "/o");
    EXPECT_EQ(Options.ExpectedList, "/e.txt");
    EXPECT_EQ(Options.ManifestsIn, (std::vector<std::string>{"/a.reflection", "/b.reflection"}));
    EXPECT_EQ(Options.Headers, (std::vector<std::string>{"A.h", "B.h"}));

    // The three failures are, in turn, required options left out, a last option without its value,
    // and an option that does not exist.
    EXPECT_THROW(ParseHeaderToolCommandLine({"--module", "Engine"}), std::invalid_argument);
    EXPECT_THROW(ParseHeaderToolCommandLine({"--module", "E", "--module-dir", "/m", "--package", "/S", "--output"}),
        std::invalid_argument);
    EXPECT_THROW(ParseHeaderToolCommandLine({"--module", "E", "--module-dir", "/m", "--package", "/S", "--output", "/o",
                     "--colour", "red"}),
        std::invalid_argument);
}

TEST(HeaderToolFiles, WriteFileIfChangedLeavesEqualFilesAlone)
{
    // The folder is not created here, so the first write also shows that missing parent folders
    // are made.
    const fs::path Directory = fs::temp_directory_path()
        / ("HeaderToolFiles_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string Path = (Directory / "Sub" / "File.txt").string();
    // The result tells whether the file was written: true for a new file, false for equal text,
    // true for changed text.
    EXPECT_TRUE(WriteFileIfChanged(Path, "one"));
    EXPECT_FALSE(WriteFileIfChanged(Path, "one"));
    EXPECT_TRUE(WriteFileIfChanged(Path, "two"));
    std::string Text;
    EXPECT_TRUE(ReadTextFile(Path, Text));
    EXPECT_EQ(Text, "two");
    EXPECT_FALSE(fs::exists(Path + ".tmp"));
    // File.txt is a regular file, so it cannot serve as the folder of "Below". The write must
    // throw instead of returning false, which would mean that nothing had changed.
    EXPECT_THROW(WriteFileIfChanged((Directory / "Sub" / "File.txt" / "Below").string(), "x"), std::runtime_error);
    fs::remove_all(Directory);
}
