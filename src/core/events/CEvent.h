#pragma once

namespace wyrm
{

// Base of every event on the bus. An event carries its payload in its own read-only fields,
// set by its constructor; the bus delivers it to the handlers of its exact class.
class CEvent
{
public:
    virtual ~CEvent() = default;
};

}  // namespace wyrm
