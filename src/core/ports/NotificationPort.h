#pragma once

namespace wyrm
{

// The local reminder notifications. Until the notification manager registers itself in
// GamePorts no reminder is scheduled or cancelled.
class NotificationPort
{
public:
    virtual ~NotificationPort() = default;
    virtual void ScheduleOfflineEarningReminder() {}
    virtual void CancelAllReminders() {}
    virtual void CancelOfflineGoldReminder() {}
};

}  // namespace wyrm
