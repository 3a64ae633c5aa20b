#include "game/flow/LogicUtilTool.h"
#include "game/screens/common/Lookup.h"
#include "game/world/CatID.h"
#include "tests/game/WorldTest.h"
#include "tests/game/balance/Bot.h"

namespace Game::Testing {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

/// One level of a technology, from its purchase until it has paid for itself.
struct Investment {
    ETechType Kind;
    /// The seconds of the level before, and its own.
    int TimeBefore;
    int TimeNow;
    int BoughtAt;
    double Owed;
    std::optional<int> PaidAfter;
};

struct PlanetRecord {
    int Seconds = 0;
    int LongestKind = 0;
    int IdleSeconds = 0;
};

/// Has the bot play the shipped tables from the first box to the last cat, at one action a second.
class Balance : public WorldTest {
protected:
    Balance() : WorldTest(Tables::Shipped) {}

    void PlayToTheEnd() {
        while (!MapOf(StageManager::LastPlanetID).HasTopCat()) {
            ASSERT_LT(mNow - mLastKindAt, Hour) << "stuck on cat " << Stages().GetCurHighLevelCatID();
            Act();
            Pass(1);
            ++mNow;
            Me().FrequencyProduction();
            Me().RefreshMapAction();
            TakeEvents();
            NoteProgress();
            NoteInvestments();
        }
    }

    void Print() const {
        fmt::print("planet  minutes  longest kind  waiting\n");
        for (const auto& [id, planet] : mPlanets)
            fmt::print("{0:6}  {1:7.1f}  {2:8.1f} min  {3:5} %\n", id, 1.0 * planet.Seconds / Minute,
                       1.0 * planet.LongestKind / Minute, 100 * planet.IdleSeconds / planet.Seconds);
        fmt::print("starting gold spent after {0} s; most gold {1}\n", mFirstWait.value_or(0),
                   LogicUtilTool::UnitConversion(mMostGold));
    }

    std::map<int, PlanetRecord> mPlanets;
    std::map<int, Investment> mInvestments;
    std::optional<int> mFirstWait;
    double mMostGold = 0;

private:
    void Act() {
        const double production = Me().GetTotalProduction();
        const Bot::Action action = mBot.Act();
        if (action == Bot::Action::Merge) {
            EXPECT_GT(Me().GetTotalProduction(), production);
        } else if (action == Bot::Action::Wait) {
            ++mPlanets[Stages().CurPlanetID()].IdleSeconds;
            mFirstWait = mFirstWait.value_or(mNow);
        }
    }

    void NoteProgress() {
        PlanetRecord& planet = mPlanets[Stages().CurPlanetID()];
        ++planet.Seconds;
        mMostGold = std::max(mMostGold, Data().Gold);
        if (std::exchange(mKinds, Stages().GetTotalCatsType()) != mKinds)
            planet.LongestKind = std::max(planet.LongestKind, mNow - std::exchange(mLastKindAt, mNow));
    }

    void NoteInvestments() {
        const RofManager& tables = RofManager::Instance();
        for (const Tech& tech : Data().TechList) {
            const RofTechLevelRow& before = Deref(tables.FindTechLevel(tech.ID, tech.Level - 1));
            const RofTechLevelRow& now = Deref(tables.FindTechLevel(tech.ID, tech.Level));
            const ETechType kind = Deref(tables.RofTechTable().GetDataByID(tech.ID)).Kind();
            mInvestments.try_emplace(now.ID, Investment{kind, before.Time, now.Time, mNow, before.Price});
        }
        for (auto& [id, investment] : mInvestments)
            if (!investment.PaidAfter && (investment.Owed -= GainThisSecond(investment)) <= 0)
                investment.PaidAfter = mNow - investment.BoughtAt;
    }

    /// What a level adds to the one before, in gold. Time away counts for one absence, right after the purchase; a box
    /// counts as its share of a bought cat; a merge or an opening as the second of play that it frees.
    double GainThisSecond(const Investment& rInvestment) const {
        const double production = Me().GetTotalProduction();
        if (rInvestment.Kind == ETechType::E_OFFLINE_TIME)
            return mNow == rInvestment.BoughtAt ? production * (rInvestment.TimeNow - rInvestment.TimeBefore) : 0;
        const double extraActions =
            1.0 / rInvestment.TimeNow - (rInvestment.TimeBefore > 0 ? 1.0 / rInvestment.TimeBefore : 0);
        if (rInvestment.Kind != ETechType::E_BOX)
            return extraActions * production;
        const RofCatRow& bought = mBot.BestBuy();
        return extraActions *
               std::ldexp(Lookup::CurrentPrice(bought), Stages().GetCurPlanet()->GetCurrentBoxOpenID() - bought.ID);
    }

    Bot mBot;
    int mNow = 0;
    int mKinds = 0;
    int mLastKindAt = 0;
};

TEST_F(Balance, TheBotReachesTheLastCatAtAPaceWorthPlaying) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    Print();

    using testing::AllOf, testing::Ge, testing::Le;
    EXPECT_THAT(mFirstWait, testing::Optional(AllOf(Ge(2 * Minute), Le(8 * Minute))));
    EXPECT_THAT(mPlanets.at(1).Seconds, AllOf(Ge(20 * Minute), Le(45 * Minute)));
    for (int planet = 2; planet <= StageManager::LastPlanetID; ++planet)
        EXPECT_GT(mPlanets.at(planet).Seconds, mPlanets.at(planet - 1).Seconds) << "planet " << planet;
    EXPECT_LE(mPlanets.at(StageManager::LastPlanetID).Seconds, 8 * Hour);

    const RofManager& tables = RofManager::Instance();
    EXPECT_EQ(std::ssize(mInvestments), tables.RofTechLevelTable().RowNum() - tables.RofTechTable().RowNum())
        << "every level of every technology was bought";
    for (const auto& [id, investment] : mInvestments)
        EXPECT_THAT(investment.PaidAfter, testing::Optional(Le(Hour))) << "technology level " << id;
}

TEST_F(Balance, EveryMergeRaisesProductionAndEveryAmountHasAUnit) {
    // The last unit is for 10 to the 180th; this leaves room for years of play at many times the speed.
    constexpr double MostInATable = 1e150;
    const RofTable<RofCatRow>& cats = RofManager::Instance().RofCatTable();
    for (int position = 0; position < cats.RowNum(); ++position) {
        const RofCatRow& cat = *cats.GetDataByRow(position);
        EXPECT_LT(std::max(cat.Price, cat.Pps), MostInATable) << cat.ID;
        if (cat.UnLockID != 0) {
            EXPECT_GT(Deref(cats.GetDataByID(cat.UnLockID)).Pps, 2 * cat.Pps) << cat.ID;
        }
    }
}

} // namespace
} // namespace Game::Testing
