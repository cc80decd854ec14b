#pragma once

#include <functional>
#include <vector>

// The values of some settings at one moment, to put back when a dialog is cancelled.
class SettingsBackup
{
public:
    SettingsBackup() = default;

    template <class... T>
    explicit SettingsBackup(T&... settings)
    {
        (Keep(settings), ...);
    }

    // Gives every setting the value it had when the backup was taken.
    void Restore() const
    {
        for (const auto& restore : m_restore)
            restore();
    }

private:
    template <class T>
    void Keep(T& setting)
    {
        m_restore.push_back([&setting, saved = setting] { setting = saved; });
    }

    std::vector<std::function<void()>> m_restore;
};
