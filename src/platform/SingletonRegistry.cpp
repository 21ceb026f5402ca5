/*
 * Stores pairs of callbacks and calls them in the order of registration.
 */
#include "platform/SingletonRegistry.h"

#include <vector>

namespace wyrm
{
namespace
{
struct Entry
{
    std::function<void()> m_MarkQuitting;
    std::function<void()> m_Reset;
};

std::vector<Entry>& Entries()
{
    // Created on first use, so registering works even during static initialization.
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void SingletonRegistry::Register(std::function<void()> markQuitting, std::function<void()> reset)
{
    Entries().push_back(Entry{std::move(markQuitting), std::move(reset)});
}

void SingletonRegistry::MarkAllQuitting()
{
    for (const Entry& entry : Entries())
    {
        entry.m_MarkQuitting();
    }
}

void SingletonRegistry::ResetAll()
{
    // Entries stay registered after a reset, so a class needs to register only once.
    for (const Entry& entry : Entries())
    {
        entry.m_Reset();
    }
}

}  // namespace wyrm
