// Stand-ins for what the section subsystems give layout views, used until those subsystems exist (the demo uses
// them too): the views' drawing subscriber ("ViewMox"), which records each subscription, answers S_OK and does
// nothing on a second call, and can be made to fail.
#pragma once
#include <string>
#include <vector>

namespace view_standin {

// Registers the stand-ins, once per process.
void Register();
// Subscriptions made, by view name, in order; cleared by the caller.
std::vector<std::string>& Subscriptions();
// When set, every subscription fails with E_FAIL.
void FailSubscriptions(bool fail);

}  // namespace view_standin
