#pragma once

namespace Management::Hospital {

// Per-cashier record.
class CashierEntity {
  public:
    int getCashFromAtATime = 1;
};

}  // namespace Management::Hospital
