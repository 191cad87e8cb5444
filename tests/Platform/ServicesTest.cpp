/*
 * Runs the store, sound, currency and page services on a simulated host. Restart begins a new run
 * with the given options; a test then acts on a service and reads the effect from the log, the
 * trail or the host. The store tests share one temporary folder, so a value still there after
 * Restart has come from disk.
 */
#include "tests/Support/RunTest.h"
#include "tests/Support/ScriptedPage.h"

#include "platform/Services/CurrencyFormatter.h"
#include "platform/Services/LocalStore.h"
#include "platform/Services/PageBridge.h"
#include "platform/Services/Sound.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace {

using namespace Platform;
using namespace Tests;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

struct ServicesTest : RunTest
{
    // Directories are listed too, each before its contents, so the data folder comes ahead of the
    // store's file.
    std::vector<fs::path> Files() const { return {fs::recursive_directory_iterator(folder.Path()), {}}; }

    Hosts::TemporaryFolder folder;
};

TEST_F(ServicesTest, AStoreOutlastsTheRunInAPrivateFileOfItsFolder)
{
    const fs::path data = folder.Path() / "new";
    Restart({.dataDir = data});
    LocalStore& store = LocalStore::Named("../Game");
    store.Set("IsSongMute", true);
    // A second lookup of the name must reach the same store, or the Remove below would miss this
    // value.
    LocalStore::Named("../Game").Set("dropped", 1);
    store.Remove("dropped");

    Restart({.dataDir = data});
    EXPECT_EQ(LocalStore::Named("../Game").Get("IsSongMute"), Value(true));
    EXPECT_FALSE(LocalStore::Named("../Game").Has("dropped"));
    EXPECT_FALSE(LocalStore::Named("Other").Has("IsSongMute"));
    // The slash in the name is written as %2F, which keeps the file inside the data folder.
    ASSERT_THAT(Files(), ElementsAre(data, data / "..%2FGame.json"));
    EXPECT_EQ(fs::status(Files()[1]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ServicesTest, ADamagedStoreReadsAsEmpty)
{
    for (const char* damage : {"", "{\"a\":tr", "[1]", "\xFF\xFE"}) {
        Restart({.dataDir = folder.Path()});
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the store is first looked up.
        std::ofstream(folder.Path() / "Game.json") << damage;
        LocalStore& store = LocalStore::Named("Game");
        EXPECT_FALSE(store.Has("a"));
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("damaged")));
        store.Set("a", 1);
        Restart({.dataDir = folder.Path()});
        EXPECT_TRUE(LocalStore::Named("Game").Has("a"));
    }
}

TEST_F(ServicesTest, AFailedWriteCostsAWarningAndLeavesTheOldStoreWhole)
{
    Restart({.dataDir = folder.Path()});
    LocalStore& store = LocalStore::Named("Game");
    store.Set("kept", 1);

    // The disk fills up in the middle of the write.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, so it can be raised again. Twenty bytes cannot hold the 100
    // characters set below.
    const rlimit tiny{20, limit.rlim_max};
    // Going over the limit would otherwise end the process; with the signal ignored, the write
    // returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    store.Set("long", std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_TRUE(store.Has("long"));
    Restart({.dataDir = folder.Path()});
    EXPECT_TRUE(LocalStore::Named("Game").Has("kept"));
    EXPECT_EQ(Files().size(), 1U);

    // Game.json is a file, so no folder can be made beneath it and the save must fail.
    Restart({.dataDir = folder.Path() / "Game.json" / "impossible"});
    LocalStore::Named("Game").Clear();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(ServicesTest, EachPlayingOfASoundHasItsOwnChannel)
{
    Restart({}, {{"Sounds/Effects/Meow.ogg", ""}});
    const SoundChannel first = Sound("Meow").Play(999, 0.7);
    // Zero plays are recorded as 1, and a volume of 1.5 is held to 1.
    Sound("Meow").Play(0, 0.5).SetVolume(1.5);
    first.Stop();
    SoundChannel().Stop();

    using testing::FieldsAre;
    EXPECT_THAT(Host().Audio().channels, ElementsAre(FieldsAre(1, FieldsAre("Meow", 999, 0.7, true)),
                                                     FieldsAre(2, FieldsAre("Meow", 1, 1, false))));
    EXPECT_THROW(Sound("Woof"), Error);
}

TEST_F(ServicesTest, MoneyIsWrittenAsTheLocaleDoes)
{
    EXPECT_EQ(CurrencyFormatter("en_US").Format(1234.99), "$1,234.99");
    CurrencyFormatter german("de_DE");
    EXPECT_TRUE(german.IsSymbolSafe());
    EXPECT_EQ(german.Format(1234.99), "1.234,99\u00A0€");
    german.SetSymbol("$");
    EXPECT_EQ(german.Format(7.99), "7,99\u00A0$");

    // None of these leads to a currency of its own, yet an amount must still come out. The
    // separators are left unchecked.
    for (const std::string& locale : {std::string(), std::string("es_XX"), std::string("fr"), std::string(500, '@')}) {
        CurrencyFormatter homeless(locale);
        EXPECT_FALSE(homeless.IsSymbolSafe()) << locale;
        homeless.SetSymbol("$");
        EXPECT_THAT(homeless.Format(7.99), testing::AllOf(HasSubstr("$"), HasSubstr("99"))) << locale;
    }
}

TEST_F(ServicesTest, ThePageCallsBackThroughTheLoop)
{
    EXPECT_FALSE(PageBridge::IsAvailable());
    EXPECT_THROW(PageBridge::Call("console.log"), Error);

    ScriptedPage page;
    page.results.Set("ask", 42);
    Restart({.page = &page});
    EXPECT_EQ(PageBridge::Call("ask", {"a"}), Value(42));
    PageBridge::AddCallback("answer", {&TheStage(), [&](const List& values) { Write(values.at(0).ToText()); }});
    page.exposed.at("answer")({"yes"});
    // The page's call is merely queued; Wait(0) lets the loop run it without moving the clock.
    EXPECT_EQ(Trail(), "");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "yes");
}

} // namespace
