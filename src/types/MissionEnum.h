/*
 * Names the missions' triggers and ties each value to its spelled name. The enum sets the numbers
 * and the table at the bottom repeats the enumerators one by one, so a new mission needs an entry
 * in both lists. The mission data goes by name, so changing a spelling here cuts the link to data
 * written with the old one.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management {

// The identity of each mission's trigger; stored by name in the mission data: never renumber.
enum class MissionEnum : int32_t {
    ENT_Checklist = 0,
    // Only the first entry has a written number; the rest count up from it, so this one is 1 and
    // Comfortable_stay is 46. An entry inserted in the middle would shift all those after it, so a
    // new one goes at the end, as 47.
    Dentist_duet,
    Dental_pain,
    Worlds_best_pharmacy,
    Get_set_go,
    That_looks_gooood,
    ENT_Clinic,
    Healthy_teeth,
    Welcome,
    Dr_Philip,
    Refreshing,
    Very_healthy_patients,
    Babies_day_out,
    Tons_of_medicine,
    Spacious,
    The_delivery_agent,
    No_more_headaches,
    Goodbye_Sweets,
    Baby_sit,
    Expansion,
    The_manager,
    Pediatrics,
    MrBones,
    ENT_expert,
    Physical,
    Medical_mart,
    Radioactive,
    Expand_your_brand,
    Heavy_weight,
    No_more_virus,
    Cash_please,
    Head_shot,
    Yeah_The_big_city,
    Operations,
    Successful_operations,
    // A separate mission from the next entry, not a short alias for it: the two hold 35 and 36.
    OCD,
    Obsessive_compulsive_disorder,
    Yummy,
    For_your_tummy,
    Fix_em_up,
    Emergency,
    Thoroughly,
    Strongest_bite,
    Make_it_Red,
    Tummy_full_and_healthy,
    Mega_perfect_smile,
    Comfortable_stay,
};

}  // namespace Management

#define WARDLY_ME(X) WARDLY_ENUM_ENTRY(Management::MissionEnum, X)
// Stands outside the namespace, which is why the helper macro spells out the full enum name.
WARDLY_ENUM_TABLE(Management::MissionEnum, WARDLY_ME(ENT_Checklist), WARDLY_ME(Dentist_duet),
                  WARDLY_ME(Dental_pain), WARDLY_ME(Worlds_best_pharmacy), WARDLY_ME(Get_set_go),
                  WARDLY_ME(That_looks_gooood), WARDLY_ME(ENT_Clinic), WARDLY_ME(Healthy_teeth),
                  WARDLY_ME(Welcome), WARDLY_ME(Dr_Philip), WARDLY_ME(Refreshing),
                  WARDLY_ME(Very_healthy_patients), WARDLY_ME(Babies_day_out),
                  WARDLY_ME(Tons_of_medicine), WARDLY_ME(Spacious), WARDLY_ME(The_delivery_agent),
                  WARDLY_ME(No_more_headaches), WARDLY_ME(Goodbye_Sweets), WARDLY_ME(Baby_sit),
                  WARDLY_ME(Expansion), WARDLY_ME(The_manager), WARDLY_ME(Pediatrics),
                  WARDLY_ME(MrBones), WARDLY_ME(ENT_expert), WARDLY_ME(Physical),
                  WARDLY_ME(Medical_mart), WARDLY_ME(Radioactive), WARDLY_ME(Expand_your_brand),
                  WARDLY_ME(Heavy_weight), WARDLY_ME(No_more_virus), WARDLY_ME(Cash_please),
                  WARDLY_ME(Head_shot), WARDLY_ME(Yeah_The_big_city), WARDLY_ME(Operations),
                  WARDLY_ME(Successful_operations), WARDLY_ME(OCD),
                  WARDLY_ME(Obsessive_compulsive_disorder), WARDLY_ME(Yummy),
                  WARDLY_ME(For_your_tummy), WARDLY_ME(Fix_em_up), WARDLY_ME(Emergency),
                  WARDLY_ME(Thoroughly), WARDLY_ME(Strongest_bite), WARDLY_ME(Make_it_Red),
                  WARDLY_ME(Tummy_full_and_healthy), WARDLY_ME(Mega_perfect_smile),
                  WARDLY_ME(Comfortable_stay))
#undef WARDLY_ME
