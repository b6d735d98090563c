#pragma once
// A scene sink that keeps every submission the publisher delivers, in order.
#include "marathon/MarathonScenePublisher.h"

#include <vector>

class RecordingSink final : public MarathonScenePublisher::Sink
{
public:
    void scenePublisher(MarathonScenePublisher &, const MarathonScenePublisher::Submission &submission) override
    {
        submissions.push_back(submission);
    }
    std::vector<MarathonScenePublisher::Submission> submissions;
};
