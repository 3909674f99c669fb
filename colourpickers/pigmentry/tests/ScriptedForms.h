/*
 * Each show call takes the next queued answer of its own kind, with separate queues for titles,
 * paths and fonts, so a test queues answers in the order it expects those forms to appear. Only
 * title forms are logged with their arguments, and the about box is only counted.
 */
#pragma once
// The form service of the tests: it records each form shown and answers from a script.

#include "colourpickers/pigmentry/logic/FormService.h"

#include <deque>
#include <vector>

namespace pigmentry::testing {

class ScriptedForms : public FormService {
public:
    struct TitleShowing {
        std::string title;
        TitleCheck check;
    };

    // Nothing means Cancel. A form with no answer left is cancelled.
    void answerTitle(std::optional<TitleChoice> choice) { m_titles.push_back(std::move(choice)); }
    void answerPath(std::optional<std::filesystem::path> folder) { m_paths.push_back(std::move(folder)); }
    void answerFont(std::optional<std::string> family) { m_fonts.push_back(std::move(family)); }

    const std::vector<TitleShowing>& titleShowings() const { return m_titleShowings; }
    int aboutShowings() const { return m_aboutShowings; }

    // Logged before answering, so a cancelled form still appears in titleShowings.
    std::optional<TitleChoice> showTitleForm(const std::string& title, TitleCheck check) override
    {
        m_titleShowings.push_back({title, check});
        return next(m_titles);
    }
    std::optional<std::filesystem::path> showPathForm(const std::filesystem::path&) override { return next(m_paths); }
    void showAboutForm() override { ++m_aboutShowings; }
    std::optional<std::string> chooseFont(const std::string&) override { return next(m_fonts); }

private:
    // Hands out each queued answer once, moved from the front; an empty queue gives nullopt, the
    // same as a queued Cancel.
    template <typename T> static std::optional<T> next(std::deque<std::optional<T>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<T> answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }

    std::deque<std::optional<TitleChoice>> m_titles;
    std::deque<std::optional<std::filesystem::path>> m_paths;
    std::deque<std::optional<std::string>> m_fonts;
    std::vector<TitleShowing> m_titleShowings;
    int m_aboutShowings = 0;
};

} // namespace pigmentry::testing
