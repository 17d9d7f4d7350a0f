#include "Tools/02_SimpleUtils/SimpleBezierTool.h"

namespace VeskStudio::Tools::_02_SimpleUtils {

std::vector<glm::vec3> SimpleBezierTool::GetQuadraticBezierPoints(const glm::vec3& startPoint,
                                                                  const glm::vec3& ControlPoint,
                                                                  const glm::vec3& EndPoint,
                                                                  int numberOfPoints) {
    std::vector<glm::vec3> points;
    if (numberOfPoints <= 0) return points;
    if (numberOfPoints == 1) return {startPoint};
    points.reserve(static_cast<size_t>(numberOfPoints));
    for (int i = 0; i < numberOfPoints; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(numberOfPoints - 1);
        points.push_back(CalculateQuadraticBezierPoint(t, startPoint, ControlPoint, EndPoint));
    }
    // The parameter's rounding must not move the ends.
    points.front() = startPoint;
    points.back() = EndPoint;
    return points;
}

glm::vec3 SimpleBezierTool::CalculateQuadraticBezierPoint(float t, const glm::vec3& startPoint,
                                                          const glm::vec3& controlPoint,
                                                          const glm::vec3& endPoint) {
    float u = 1.0f - t;
    return u * u * startPoint + 2.0f * u * t * controlPoint + t * t * endPoint;
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
