#pragma once

namespace wyrm
{

// The cloud copy of the progress. Until the cloud save registers itself in GamePorts nothing is
// uploaded, checked or cleared.
class CloudSavePort
{
public:
    virtual ~CloudSavePort() = default;
    // Uploads the progress summary (every main save).
    virtual void UploadSummary() {}
    // The once-per-run cloud check after the first server away time.
    virtual void InitialiseOnce() {}
    // Forgets the cloud copy (full reset).
    virtual void ClearAllCloudData() {}
};

}  // namespace wyrm
