#pragma once
#include <string>
#include <vector>

namespace Management {
namespace Economy { class Wallet; }
}

namespace Management::Hospital {

class HospitalManager;
class PeopleSpawner;

// Checks the hospital's bookkeeping against itself: no place, chair, lobby seat or line place
// is held twice, nobody is in two places at once, every holder is in a state that goes with
// where it is, doctors treat the patient who holds their seat, and patients free in the pool
// hold nothing. Each finding is one line of text.
class HospitalInvariants {
  public:
    static std::vector<std::string> Check(const HospitalManager& hospital,
                                          const Economy::Wallet& wallet,
                                          const PeopleSpawner& people);
};

}  // namespace Management::Hospital
