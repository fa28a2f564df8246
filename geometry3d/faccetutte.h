#pragma once

class Documento;

// Every face-separation switch a 3D build needs, on for one build whatever
// the user chose, and back as they were when it ends.
class FacceTutte
{
public:
    explicit FacceTutte(Documento* window);
    ~FacceTutte();
    FacceTutte(const FacceTutte&) = delete;
    FacceTutte& operator=(const FacceTutte&) = delete;

private:
    Documento* m_window;
    bool m_sol = false;
    bool m_obj = false;
    bool m_infSupMuri = false;
};
