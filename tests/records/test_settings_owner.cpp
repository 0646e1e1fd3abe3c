// The settings' one owner: a change made through it reaches each listener
// once, an unchanged value reaches none, and a forgotten listener hears
// nothing; each program context has an owner of its own.

#include <QTest>

#include "core/ProgramContext.h"
#include "settings/SettingsOwner.h"

#include <vector>

using namespace halvane;

class TestSettingsOwner : public QObject
{
    Q_OBJECT
private slots:
    void changeReachesEachListenerOnce_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("notices");
        QTest::newRow("a new language") << 3 << 1;
        QTest::newRow("the same language") << 0 << 0;
    }
    void changeReachesEachListenerOnce()
    {
        QFETCH(int, language);
        QFETCH(int, notices);
        SettingsOwner owner;
        std::vector<SettingsChange> first, second;
        owner.Listen([&](SettingsChange what) { first.push_back(what); });
        owner.Listen([&](SettingsChange what) { second.push_back(what); });
        QCOMPARE(owner.Set(SettingsChange::Language, &Settings::LanguageIndex, language), notices == 1);
        QCOMPARE(owner.Values().LanguageIndex, language);
        QCOMPARE(int(first.size()), notices);
        QCOMPARE(int(second.size()), notices);
        for (SettingsChange what : first)
            QVERIFY(what == SettingsChange::Language);
    }

    void forgottenListenersHearNothing()
    {
        SettingsOwner owner;
        int kept = 0, gone = 0, self = 0;
        owner.Listen([&](SettingsChange) { ++kept; });
        const int goneId = owner.Listen([&](SettingsChange) { ++gone; });
        // One that forgets itself while it is told, and one that it forgets.
        int selfId = 0;
        int laterId = 0;
        int later = 0;
        selfId = owner.Listen([&](SettingsChange) {
            ++self;
            owner.Forget(selfId);
            owner.Forget(laterId);
        });
        laterId = owner.Listen([&](SettingsChange) { ++later; });
        owner.Forget(goneId);
        owner.Set(SettingsChange::NetGame, &Settings::NetGame, true);
        owner.Set(SettingsChange::NetGame, &Settings::NetGame, false);
        QCOMPARE(kept, 2);
        QCOMPARE(gone, 0);
        QCOMPARE(self, 1);
        QCOMPARE(later, 0);
    }

    void inPlaceChangesAreTold()
    {
        SettingsOwner owner;
        std::vector<SettingsChange> heard;
        owner.Listen([&](SettingsChange what) { heard.push_back(what); });
        owner.Values().FontSlots[2].percent = 120;
        owner.Changed(SettingsChange::FontSlots);
        QCOMPARE(int(heard.size()), 1);
        QVERIFY(heard[0] == SettingsChange::FontSlots);
    }

    // A context made in a test has its own owner with the defaults; the
    // outer one comes back unchanged when it goes.
    void eachContextHasItsOwnSettings()
    {
        CurrentSettings().WindowSize = 4;
        int outerNotices = 0;
        const int id = CurrentSettingsOwner().Listen([&](SettingsChange) { ++outerNotices; });
        {
            ProgramContext context;
            QCOMPARE(&CurrentSettingsOwner(), &context.Part<SettingsOwner>());
            QCOMPARE(CurrentSettings().WindowSize, Settings{}.WindowSize);
            CurrentSettingsOwner().Set(SettingsChange::Language, &Settings::LanguageIndex, 5);
            QCOMPARE(CurrentSettings().LanguageIndex, 5);
        }
        QCOMPARE(outerNotices, 0);
        QCOMPARE(CurrentSettings().WindowSize, 4);
        QCOMPARE(CurrentSettings().LanguageIndex, 0);
        CurrentSettingsOwner().Forget(id);
        CurrentSettings() = Settings{};
    }

    // Parts are made once per context, and a later part is gone before an
    // earlier one it may use.
    void partsAreMadeOnceAndGoLastFirst()
    {
        static std::vector<int> order;
        struct First {
            ~First() { order.push_back(1); }
        };
        struct Second {
            ~Second() { order.push_back(2); }
        };
        order.clear();
        {
            ProgramContext context;
            First &a = context.Part<First>();
            context.Part<Second>();
            QCOMPARE(&context.Part<First>(), &a);
        }
        QCOMPARE(order, (std::vector<int>{2, 1}));
    }
};

QTEST_MAIN(TestSettingsOwner)
#include "test_settings_owner.moc"
