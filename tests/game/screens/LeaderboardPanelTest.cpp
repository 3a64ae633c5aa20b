/*
 * Runs the leaderboard panel against services on real connections: a real process, a slow one, a
 * silent one and some with prepared replies. Opening the panel or tapping a tab posts a request,
 * and the answer arrives in real time, so the tests wait for log lines before they look at the
 * screen. The counts given to those waits are totals for the whole test, not per request. Board
 * and OwnRank then turn the panel into text to compare.
 */
#include "engine/text/Typesetter.h"
#include "engine/ui/graphics/Label.h"
#include "net/leaderboard/HttpApi.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/Frames.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <future>

namespace Game::Testing {
namespace {

using namespace Orvane::Testing;
using Net::HttpApi;
using testing::ElementsAre;
using Reply = LocalHttpServer::Reply;
using Request = LocalHttpServer::Request;

// The start of the line logged when a request brings no usable answer. It serves both to allow the
// error and to count failures.
constexpr const char* Complaint = "The leaderboard service gave no";
// Ranks in a reply count from 0, so selfRank 41 is shown as place 42.
constexpr const char* TwoPlayers = R"({"selfRank":41,"topN":[{"name":"Ann","score":999999,"icon":"headIcon4"},
                                                            {"name":"Bo","score":32,"icon":"headIcon5"}]})";

/// A service that holds back its answer for the gold board until it is released, or ends.
class SlowService {
public:
    // The body runs before the members are destroyed, so a handler that still waits is let go
    // before mServer is torn down.
    ~SlowService() { Release(); }

    std::string Url() const { return mServer.Url(); }
    // May be called again, as the destructor does after a test has released by hand. Setting a
    // promise's value twice would throw, which the flag prevents.
    void Release() {
        if (!std::exchange(mIsReleased, true))
            mRelease.set_value();
    }

private:
    // Must be declared before mServer, whose initializer takes the future from it.
    std::promise<void> mRelease;
    bool mIsReleased = false;
    // The future is shared, so several held requests can wait for the same release.
    LocalHttpServer mServer{[released = mRelease.get_future().share()](const Request& rRequest) {
        // The cat board is answered at once, which lets its reply overtake an earlier request for
        // the gold board.
        if (rRequest.Body.find("CatType") != std::string::npos)
            return Reply{.Body = R"({"selfRank":0,"topN":[{"name":"Cy","score":7}]})"};
        released.wait();
        return Reply{.Body = TwoPlayers};
    }};
};

class LeaderboardPanelTest : public ScreenTest {
protected:
    // These give the player 7.50M on the gold board and 11 on the cat board.
    LeaderboardPanelTest() { StartWith({{10110, 1}}, 7.5e6); }

    // The address is set first, because opening the panel already sends a request.
    void OpenAgainst(const std::string& rUrl) {
        HttpApi::Instance().SetHttpUri(rUrl);
        ChooseFromMenu("Ranking");
    }

    /// Waits until the log has that many lines that start so, and for the panel to act on them.
    void AwaitLog(std::string_view rStart, int nCount) {
        // The reply crosses a real connection, so the wait goes by real time. Asking for at least
        // nCount keeps it from hanging if more lines have already come.
        RunUntilInRealTime([=] { return CountInLog(rStart) >= nCount; });
        Settle();
    }
    void AwaitReplies(int nCount) { AwaitLog("--- Received", nCount); }

    static int CountInLog(std::string_view rStart) {
        return static_cast<int>(std::ranges::count_if(
            LogCapture::Current().Lines(), [=](const std::string& rLine) { return rLine.starts_with(rStart); }));
    }

    std::string OwnRank() const { return Play.TextOf("OwnRank/Place"); }

    /// Every place as "<place> <name> <score>", scrolling through the list.
    std::vector<std::string> Board() {
        // Keyed by place, so a row read on more than one page counts once, and the result comes
        // out in order.
        std::map<int, std::string> places;
        // The first three places stand on steps outside the list. A step without a score is empty
        // and is left out.
        for (int place = 1; place <= 3; ++place)
            if (const auto step = Play.Get(fmt::format("Top{0}", place)); !TextOf(step->Find("Score")).empty())
                places[place] = TextOf(step->Find("Name")) + " " + TextOf(step->Find("Score"));
        for (int page = 0; page < 3; ++page) {
            for (const Handle<SceneObject>& row : Play.Get("DetailList/Content")->Children())
                places[std::stoi(TextOf(row))] = TextOf(row->Find("Name")) + " " + TextOf(row->Find("Amount"));
            // Drags upwards by 300 to bring the later rows into view for the next pass.
            Play.Drag(Play.CenterOf("DetailList") + Vec2(0, 150), Play.CenterOf("DetailList") - Vec2(0, 150));
        }
        std::vector<std::string> lines;
        for (const auto& [place, text] : places)
            lines.push_back(fmt::format("{0} {1}", place, text));
        return lines;
    }

    // Lays the label's text out again with its own settings and box, then checks each corner of
    // the glyphs. The tint is compared too, so colour markup that took effect would be noticed. A
    // label without glyphs passes.
    static void ExpectLettersInside(const Handle<SceneObject>& rLabel) {
        const Label& label = *rLabel->GetComponent<Label>();
        const Rect box = label.GetRect().LocalRect();
        TextMesh text;
        Typesetter(label.Text(), label.Settings()).Build(box, 1, text);
        // A glyph's quad has a margin.
        const Rect room{box.Min - 4.0f, box.Size + 8.0f};
        EXPECT_TRUE(std::ranges::all_of(text.Quads.Vertices, [&](const Vertex& rVertex) {
            return room.Contains(Vec2(rVertex.Position)) && rVertex.Tint == Color32::From(label.GetColor());
        })) << label.Text();
    }

    void ExpectItCloses() {
        Tap("CloseBtn");
        EXPECT_THAT(OpenPopups(), ElementsAre());
    }
};

TEST_F(LeaderboardPanelTest, ShowsBothBoardsOfTheRealServiceInOrderWithTheOwnPlace) {
    const TempFolder folder;
    const LeaderboardProcess service(folder / "boards.db");
    HttpApi::Instance().SetHttpUri(service.Url());
    // A gets 1M and 24, and L gets 12M and 2. The boards run in opposite orders, so showing one in
    // place of the other cannot go unnoticed.
    for (int number = 1; number <= 12; ++number) {
        const std::string name(1, static_cast<char>('A' + number - 1));
        const std::string icon = fmt::format("headIcon{0}", number);
        // A request for the list carries the sender's own score, so these calls fill the boards.
        FinishInRealTime(HttpApi::Instance().GetRankList({"Score", {name, number * 1e6, name, icon}}));
        FinishInRealTime(HttpApi::Instance().GetRankList({"CatType", {name, 26.0 - 2 * number, name, icon}}));
    }
    Data().Name = "Me";

    OpenAgainst(service.Url());
    // Twelve players with two requests each make 24 replies, and the panel's own is the 25th.
    AwaitReplies(25);
    EXPECT_EQ(OwnRank(), "6");
    EXPECT_EQ(SpriteOf(Play.Get("Top1/Avatar/Picture")), "headIcon12");
    EXPECT_EQ(SpriteOf(Row(0)->Find("Avatar/Picture")), "headIcon9");
    EXPECT_EQ(SpriteOf(Row(0)->Find("Unit")), "gold-in-ranklist-icon");
    EXPECT_THAT(Board(), ElementsAre("1 L 12.00M", "2 K 11.00M", "3 J 10.00M", "4 I 9.00M", "5 H 8.00M", "6 Me 7.50M",
                                     "7 G 7.00M", "8 F 6.00M", "9 E 5.00M", "10 D 4.00M", "11 C 3.00M", "12 B 2.00M",
                                     "13 A 1.00M"));

    Tap("CatTab");
    AwaitReplies(26);
    // 11 falls between G's 12 and H's 10.
    EXPECT_EQ(OwnRank(), "8");
    EXPECT_EQ(TextOf(Row(0)), "4");
    EXPECT_EQ(SpriteOf(Row(0)->Find("Unit")), "cat-in-ranklist-icon");
    EXPECT_THAT(Board(), ElementsAre("1 A 24", "2 B 22", "3 C 20", "4 D 18", "5 E 16", "6 F 14", "7 G 12", "8 Me 11",
                                     "9 H 10", "10 I 8", "11 J 6", "12 K 4", "13 L 2"));
    EXPECT_EQ(CountInLog("--- Post"), 26);
    ExpectItCloses();
    EXPECT_EQ(LastSound(), "ui_close");
}

TEST_F(LeaderboardPanelTest, GoldBeyondWhatTheBoardsTakeStandsOnThemAsTheMostThatCanBeShown) {
    const TempFolder folder;
    const LeaderboardProcess service(folder / "boards.db");
    Data().Name = "Me";
    Data().Gold = 1e300;

    OpenAgainst(service.Url());
    AwaitReplies(1);
    EXPECT_EQ(OwnRank(), "1");
    // There is no plus sign, which marks a score beyond what can be shown. The gold was therefore
    // cut to the limit before it was displayed.
    EXPECT_THAT(Board(), ElementsAre("1 Me 999.99Ml"));
}

TEST_F(LeaderboardPanelTest, ALateReplyForTheOtherBoardIsDropped) {
    SlowService service;
    OpenAgainst(service.Url());
    // The gold board's request is still held, so the cat board's reply is the first to arrive.
    Tap("CatTab");
    AwaitReplies(1);
    service.Release();
    // The gold board's reply comes second, while the cat tab is open, and must change neither the
    // list nor the place.
    AwaitReplies(2);
    EXPECT_EQ(OwnRank(), "1");
    EXPECT_THAT(Board(), ElementsAre("1 Cy 7"));

    Tap("GoldTab");
    AwaitReplies(3);
    EXPECT_EQ(OwnRank(), "42");
    EXPECT_THAT(Board(), ElementsAre("1 Ann 999999", "2 Bo 32"));
    EXPECT_TRUE(IsShown("Top2/Score"));
    EXPECT_FALSE(IsShown("Top3/Score")) << "an empty step shows no unit without a score";
    Tap("CatTab");
    AwaitReplies(4);
    EXPECT_THAT(Board(), ElementsAre("1 Cy 7"));
    // Going from two entries to one must clear the second step, with no picture or score left from
    // the gold board.
    EXPECT_EQ(SpriteOf(Play.Get("Top2/Avatar/Picture")), "");
    EXPECT_FALSE(IsShown("Top2/Score"));
}

TEST_F(LeaderboardPanelTest, ASilentServiceHoldsUpNeitherThePanelNorTheGame) {
    SlowService service;
    OpenAgainst(service.Url());
    EXPECT_EQ(OwnRank(), "?");
    ExpectItCloses();
    service.Release();
    // The reply arrives after the panel has closed, and must not bring it back.
    AwaitReplies(1);
    EXPECT_THAT(OpenPopups(), ElementsAre());

    // Being const, this service cannot be released by hand, so the restart takes place with a
    // request still unanswered.
    const SlowService neverAnswering;
    OpenAgainst(neverAnswering.Url());
    Play.Restart();
    Play.Until("MainPanel");
}

TEST_F(LeaderboardPanelTest, VisitsToAServiceThatNeverAnswersEndInTheTimeOutAndLeaveNoConnection) {
    Play.AllowError(Complaint);
    SilentServer service;
    for (int visit = 1; visit <= 3; ++visit) {
        OpenAgainst(service.Url());
        ExpectItCloses();
    }
    RunUntilInRealTime([&service] { return service.Accepted() == 3; });
    // Closing the panel does not end its request, so all three connections stay open until the
    // time-out.
    EXPECT_EQ(service.StillOpen(), 3);
    RunSeconds(HttpApi::TimeOutSeconds);
    EXPECT_EQ(service.StillOpen(), 0);
    EXPECT_EQ(CountInLog(Complaint), 3);

    // An open panel keeps what it showed.
    OpenAgainst(service.Url());
    RunSeconds(HttpApi::TimeOutSeconds + 1);
    EXPECT_EQ(OwnRank(), "?");
    EXPECT_THAT(Board(), ElementsAre());
    EXPECT_EQ(service.StillOpen(), 0);
    LogCapture::Current().TakeErrors();
}

TEST_F(LeaderboardPanelTest, KeepsWhatItShowsWhenTheServiceIsDownOrTalksRubbish) {
    Play.AllowError(Complaint);
    Play.AllowError("Json");
    // No service has been set up for this test yet, so the first request fails and gives complaint
    // number 1.
    ChooseFromMenu("Ranking");
    AwaitLog(Complaint, 1);
    EXPECT_THAT(Board(), ElementsAre());

    // Served in this order: a good reply, an error status, text that is not JSON, a list of the
    // wrong type, and a place without a list. The last place is the greatest 32-bit signed number,
    // so adding 1 for display needs a wider type.
    const Reply replies[] = {
        {200, TwoPlayers}, {500, "{}"}, {200, "<html>"}, {200, R"({"topN":7})"}, {200, R"({"selfRank":2147483647})"}};
    std::atomic<int> asked = 0;
    // The handler runs outside the test's own thread, hence the atomic index. One request for each
    // of the five taps keeps it within the array.
    const LocalHttpServer service([&](const Request&) { return replies[asked++]; });
    HttpApi::Instance().SetHttpUri(service.Url());
    Tap("GoldTab");
    AwaitReplies(1);
    // Starts at 2 because the service that was down has already caused the first complaint.
    for (int failures = 2; failures <= std::ssize(replies); ++failures) {
        EXPECT_EQ(OwnRank(), "42");
        Tap("GoldTab");
        AwaitLog(Complaint, failures);
        EXPECT_THAT(Board(), ElementsAre("1 Ann 999999", "2 Bo 32"));
    }
    // The last reply had a place, though no list.
    EXPECT_EQ(OwnRank(), "2147483648");
    ExpectItCloses();
    LogCapture::Current().TakeErrors();
}

TEST_F(LeaderboardPanelTest, ScoresBeyondWhatTheGameCanReachReadWithinTheirCells) {
    // An older service took any score at all.
    const std::pair<const char*, const char*> scores[] = {
        {"1E+308", "999.99Ml+"}, {"1e200", "999.99Ml+"}, {"-1E+300", "-999.99Ml+"},   {"-1E+300", "-999.99Ml+"},
        {"1E+308", "999.99Ml+"}, {"1e200", "999.99Ml+"}, {"9.9999E+182", "999.99Ml"},
    };
    std::vector<std::string> entries;
    // The size is read before the entry is added, so the names run from P1 to P7.
    for (const auto& [score, shown] : scores)
        entries.push_back(fmt::format(R"({{"name":"P{0}","score":"{1}"}})", entries.size() + 1, score));
    const std::string board = fmt::format(R"({{"topN":[{0}]}})", fmt::join(entries, ","));
    const LocalHttpServer service([&board](const Request&) { return Reply{.Body = board}; });
    OpenAgainst(service.Url());
    AwaitReplies(1);

    // Three steps and four rows, with scores too large and too small in both. The last,
    // 9.9999E+182, still fits and so has no plus sign.
    const std::vector<Handle<SceneObject>> cells = {
        Play.Get("Top1"), Play.Get("Top2"), Play.Get("Top3"), Row(0), Row(1), Row(2), Row(3)};
    for (std::size_t place = 0; place < cells.size(); ++place) {
        const Handle<SceneObject> amount = cells[place]->Find(place < 3 ? "Score/Amount" : "Amount");
        EXPECT_EQ(TextOf(amount), scores[place].second) << scores[place].first;
        ExpectLettersInside(amount);
    }
}

TEST_F(LeaderboardPanelTest, HostileNamesStayInTheirCellsAndStrangeIconsAreReplaced) {
    // Doubled braces come out single, so the third name really contains {0}. In the second name,
    // \n is JSON's escape and becomes a true line break.
    const std::string entries = fmt::format(R"({{"name":"{0}","icon":"bg_01","score":"-1E+300"}},
                                               {{"name":"a\nb\nc\nd\ne\nf","icon":"../../x","score":"1E+308"}},
                                               {{"name":"<color=#ff0000>{{0}}</color>","icon":"headIcon20"}})",
                                            std::string(256, 'W'));
    // The three entries are sent twice, so each name is tried on a step and in a row of the list.
    const LocalHttpServer service(
        [&](const Request&) { return Reply{.Body = fmt::format(R"({{"topN":[{0},{0}]}})", entries)}; });
    OpenAgainst(service.Url());
    AwaitReplies(1);
    for (const Handle<SceneObject>& cell :
         {Play.Get("Top1"), Play.Get("Top2"), Play.Get("Top3"), Row(0), Row(1), Row(2)}) {
        ExpectLettersInside(cell->Find("Name"));
        // headIcon20 is replaced as well, although its name has the usual form.
        EXPECT_EQ(SpriteOf(cell->Find("Avatar/Picture")), "headIcon0");
    }
    // The name appears exactly as sent: neither the colour tag nor the {0} is acted on.
    EXPECT_EQ(TextOf(Row(2)->Find("Name")), "<color=#ff0000>{0}</color>");
}

} // namespace
} // namespace Game::Testing
