#pragma once

namespace Management {

// The running boosters as the world feels them: faster doctors and cashiers, the bus offer.
class BoosterState {
public:
    virtual ~BoosterState() = default;
    virtual bool IsDoctorTimeBoosterRunning() const = 0;
    virtual bool IsCashierTimeBoosterRunning() const = 0;
    // Whether the bus of patients may be offered again (false while a bus is on its way).
    virtual void SetBusOfPatientsOfferable(bool offerable) = 0;
    // Whether the time to the investor's next visit runs (held while one is on his visit).
    virtual void SetUpdateInvestorBoosterTimer(bool v) = 0;
    // Starts the periodic bus offers and investor visits (once per session).
    virtual void ScheduleBoosterUpdate() = 0;
};

}  // namespace Management
