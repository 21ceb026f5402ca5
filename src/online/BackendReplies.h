#pragma once

// What the backend client hands back to the game: the parts of its replies that the game reads.

#include <string>
#include <vector>

namespace wyrm
{

// A login reply: who the backend says the player is.
struct BackendLoginResult
{
    std::string m_PlayerId;
    std::string m_EntityId;
    bool m_NewlyCreated = false;
};

// A failed backend call, as the client reports it.
struct BackendError
{
    int m_HttpStatus = 0;
    std::string m_Message;

    std::string Report() const { return "HTTP " + std::to_string(m_HttpStatus) + ": " + m_Message; }
};

// One entry of the title news.
struct TitleNewsItem
{
    std::string m_Title;
    std::string m_Body;
};

struct TitleNewsResult
{
    std::vector<TitleNewsItem> m_News;
};

}  // namespace wyrm
