#include "model/description/Tabs.h"

#include "model/DescriptionBuilder.h"

namespace brackwell::description {

std::vector<SettingDef> antiRecoilTab()
{
    DescriptionBuilder d(" 5 ANTI RECOIL");

    d.page("ADVANCED ANTI RECOIL");
    d.panel("Rumble AR");
    d.modSwitch(29, "Rumble AR");
    d.text("edtMOD_29", "Rumble AR", "Menu name");
    d.text("edtAR_V", "20", "edtAR_V");
    d.text("edtAR_H", "0", "edtAR_H");
    d.text("LMDEdit1", "20", "LMDEdit1");
    d.text("LMDEdit2", "0", "LMDEdit2");
    d.text("LMDEdit3", "25", "LMDEdit3");
    d.text("LMDEdit4", "0", "LMDEdit4");
    d.text("LMDEdit7", "40", "LMDEdit7");
    d.text("LMDEdit5", "30", "LMDEdit5");
    d.text("LMDEdit6", "0", "LMDEdit6");
    d.panel("AR 3 Profls");
    d.modSwitch(18, "AR 3 Profls");
    d.text("edtMOD_18", "AR 3 Profls", "Menu name");
    d.text("edt_vertical", "20", "edt_vertical");
    d.text("edt_horizontal", "0", "edt_horizontal");
    d.sw("LED_Indication", "LED Indication")
        .withHint("Colour the controller light by the active anti recoil profile.");
    for (int n = 1; n <= 4; ++n)
        d.colour("ProfileColor" + std::to_string(n), -1, n < 4 ? "Profile " + std::to_string(n) : "All profiles OFF");
    d.panel("Antirecoil");
    d.modSwitch(8, "Antirecoil");
    d.text("edtMOD_8", "Antirecoil", "Menu name");
    d.text("edtResetTime", "", "edtResetTime");

    d.page("ANTI RECOIL  WEAPON PROFILES");
    d.panel("AR Profiles");
    d.modSwitch(24, "AR Profiles");
    d.text("edtMOD_24", "AR Profiles", "Menu name");
    d.panel("AR Secondry");
    d.modSwitch(25, "AR Secondry").asHidden();
    d.text("edtMOD_25", "AR Secondry", "Menu name");
    d.text("LMDEdit11", "", "LMDEdit11");
    d.text("LMDEdit12", "", "LMDEdit12");
    d.text("LMDEdit13", "", "LMDEdit13");
    d.text("LMDEdit14", "", "LMDEdit14");

    d.page("PROGRESIVE AR WEAPON PROFILES");
    d.panel("PAR WProfis");
    d.modSwitch(77, "PAR WProfis");
    d.text("edtMOD_77", "PAR WProfis", "Menu name");
    d.text("LMDEdit48", "", "LMDEdit48");
    d.text("LMDEdit50", "", "LMDEdit50");
    d.text("LMDEdit42", "", "LMDEdit42");
    d.text("LMDEdit47", "", "LMDEdit47");
    d.text("edtMOD_78", "1Weapon AR", "Menu name");
    d.text("LMDEdit43", "", "LMDEdit43");
    d.text("LMDEdit55", "", "LMDEdit55");
    d.text("LMDEdit56", "", "LMDEdit56");
    d.text("LMDEdit57", "", "LMDEdit57");
    d.text("LMDEdit51", "", "LMDEdit51");
    d.text("LMDEdit52", "", "LMDEdit52");
    d.text("LMDEdit53", "", "LMDEdit53");
    d.text("LMDEdit54", "", "LMDEdit54");
    d.text("edtMOD_79", "2Weapon AR", "Menu name");
    d.text("LMDEdit58", "", "LMDEdit58");
    d.text("LMDEdit59", "", "LMDEdit59");
    d.text("LMDEdit60", "", "LMDEdit60");
    d.text("LMDEdit61", "", "LMDEdit61");

    d.page("4 AR WEAPON PROFILES");
    d.panel("4AR Weapon");
    d.modSwitch(80, "4AR Weapon");
    d.text("edtMOD_80", "4AR Weapon", "Menu name");
    d.text("edtWeapon1", "", "edtWeapon1");
    d.text("edtWeapon2", "", "edtWeapon2");
    d.text("edtWeapon3", "", "edtWeapon3");
    d.text("edtWeapon4", "", "edtWeapon4");
    return d.take();
}

} // namespace brackwell::description
