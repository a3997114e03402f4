#include "ScriptLines.h"

#include "base/Text.h"

using namespace brackwell;
using namespace scripttest;

namespace {

const std::string kInit = "init {  ";
const std::string kInitEnd = "}// end of init block";
const std::string kSave = "function save_toggles () {  ";
const std::string kSaveEnd = "}// end of save   ";
// The loads stand between the test of the layout mark and the other branch.
const std::string kMarkTest =
    "if(get_pvar(SPVAR_64, SLOTS_LAYOUT, SLOTS_LAYOUT, 0) == SLOTS_LAYOUT) {// saved by a script of this layout";
const std::string kOtherLayout = "else {// saved by another script, or never: the values set in the window";
const std::string kMarkSave = "     set_pvar(SPVAR_64,SLOTS_LAYOUT); ";

struct StorageTest : ::testing::Test {
    Project p;
    Store& s = p.store();
    Lines lines;
    void generateWith(const std::vector<int>& codes)
    {
        select(p, codes);
        lines = generate(s);
    }
    Lines init() const { return between(lines, kInit, kInitEnd); }
    Lines save() const { return between(lines, kSave, kSaveEnd); }
    // The load lines alone, without the mark's test around them.
    Lines loads() const
    {
        Lines in = between(lines, kMarkTest, kOtherLayout);
        return in.size() < 3 ? Lines{} : Lines(in.begin() + 1, in.end() - 2);
    }
};

} // namespace

TEST_F(StorageTest, RapidFireInitAndSave)
{
    generateWith({1});
    const long at = find(lines, kInit);
    ASSERT_GE(at, 3);
    EXPECT_EQ(Lines(lines.begin() + at - 3, lines.begin() + at),
              (Lines{std::string(77, '/') + "  ", "///   INITIALIZATION BLOCK" + std::string(54, ' '),
                     std::string(77, '/') + "   "}));
    // The saved slots are loaded only under this script's own layout mark;
    // otherwise the window's values are taken and saved with the mark at once.
    EXPECT_EQ(init(), (Lines{kInit, kMarkTest, "rapidfire_onoff = get_pvar(SPVAR_1,1,3,0); ",
                             "RF_hold     = get_pvar(SPVAR_2, 1,1000, 30);",
                             "RF_release  = get_pvar(SPVAR_3, 1,1000, 30);", "}", kOtherLayout,
                             "rapidfire_onoff = 0;", "RF_hold     = 30;", "RF_release  = 30;",
                             "    save_toggles ();", "    combo_stop(EXIT);", "    display_title = FALSE;",
                             "    combo_run(SLOTS_NOTICE);", "}", kInitEnd}));
    // The mark is the same on every platform: a change of how it is made
    // would make every device start from the window's values.
    EXPECT_EQ(lines.at(static_cast<size_t>(at - 4)), "define SLOTS_LAYOUT = 803325358;");

    const long saveAt = find(lines, kSave);
    ASSERT_GE(saveAt, 2);
    EXPECT_EQ(lines.at(static_cast<size_t>(saveAt - 2)), std::string(78, '/') + " ");
    EXPECT_EQ(lines.at(static_cast<size_t>(saveAt - 1)), "///  SAVE  ");
    EXPECT_EQ(save(), (Lines{kSave, std::string(20, ' '), "     set_pvar(SPVAR_1,rapidfire_onoff); ",
                             "     set_pvar(SPVAR_2,RF_hold); ", "     set_pvar(SPVAR_3,RF_release); ", kMarkSave,
                             "    combo_run(EXIT);                  ", std::string(6, ' '), kSaveEnd}));
}

TEST_F(StorageTest, LoadFormsAndWidths)
{
    generateWith({8});  // form B, width 16 from "antirecoil_onoff"
    EXPECT_TRUE(has(init(), "AR_vertical   = get_pvar(SPVAR_2, 1,99, 20);"));
    EXPECT_TRUE(has(init(), "AR_horizontal  = get_pvar(SPVAR_3, -99,99, 0);"));

    generateWith({66});  // form C closes with a blank before the bracket
    EXPECT_TRUE(has(init(), padRight("ZELTRadius", 18) + " = get_pvar(SPVAR_2, 1,100,15 );"));
    EXPECT_TRUE(has(init(), padRight("ZELTAngle", 18) + " = get_pvar(SPVAR_3, 1,100,20);"));

    // A longest toggle shorter than four characters leaves the values unpadded.
    s.setText("edtUserVAR1", "on");
    generateWith({61});
    EXPECT_EQ(loads(), (Lines{"on = get_pvar(SPVAR_1,0,1,0); ", "user_var1 = get_pvar(SPVAR_2, 0,200, 200);"}));
}

TEST_F(StorageTest, SlotsFollowTheSelectedOrder)
{
    generateWith({52, 53});
    EXPECT_EQ(save(), (Lines{kSave, std::string(20, ' '), "     set_pvar(SPVAR_1,timed_finish_onoff); ",
                             "     set_pvar(SPVAR_2,timed_finesse_finish_onoff); ", "     set_pvar(SPVAR_3,tf_power); ",
                             "     set_pvar(SPVAR_4,tf_pause); ", "     set_pvar(SPVAR_5,tff_power); ",
                             "     set_pvar(SPVAR_6,tff_pause); ", kMarkSave, "    combo_run(EXIT);                  ",
                             std::string(6, ' '), kSaveEnd}));

    generateWith({53});
    EXPECT_TRUE(has(save(), "     set_pvar(SPVAR_2,tff_power); "));
    EXPECT_TRUE(has(save(), "     set_pvar(SPVAR_3,tff_pause); "));

    generateWith({85});
    EXPECT_TRUE(has(save(), "     set_pvar(SPVAR_2,SlideDelay); "));
    EXPECT_TRUE(has(lines, "{ 1,200 }  // SlideDelay"));
    EXPECT_TRUE(has(init(), "SlideDelay     = get_pvar(SPVAR_2,1,200, 120);"));
}

// A selection that registers no menu row saves nothing: no mark either.
TEST_F(StorageTest, NothingSavedNoMark)
{
    generateWith({39});
    EXPECT_EQ(init(), (Lines{kInit, kInitEnd}));
    EXPECT_EQ(save(), (Lines{kSave, std::string(20, ' '), "    combo_run(EXIT);                  ", std::string(6, ' '),
                             kSaveEnd}));
    EXPECT_FALSE(has(lines, "combo SLOTS_NOTICE {"));
}

TEST_F(StorageTest, CalibrationStartsInTheInitBlock)
{
    select(p, {2, 54});
    s.setOn("ledRCode_54", true);
    lines = generate(s);
    EXPECT_EQ(loads(), (Lines{"easyrun_onoff       = get_pvar(SPVAR_1,0,1,0); ",
                              "j_calibration_onoff = get_pvar(SPVAR_2,0,1,0); "}));
    // After the loads and the other layout's branch alike.
    const Lines in = init();
    EXPECT_EQ(Lines(in.end() - 7, in.end()), (Lines{"}",
                             "  STICK_X_j_cal = PS4_RX;  STICK_X_j_cal[1] = 11; ",
                             "  STICK_Y_j_cal = PS4_RY; STICK_Y_j_cal[1] = 12; ",
                             "  StickDZ = dk_max(abs(get_ival(PS4_RX)), abs(get_ival(PS4_RY))) + 5;",
                             "  StickDZ[1]  = dk_max(abs(get_ival(PS4_LX)), abs(get_ival(PS4_LY))) + 5;", "",
                             kInitEnd}));
}
