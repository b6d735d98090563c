// The 2D skeleton diagnostics page: draws the frames the native bridge sends (handler
// "vision2DDebugHost", protocol version 1) on a canvas that follows the view's size and pixel ratio.
//
// Frames are upright: a joint (x, y), normalized with the origin at the lower left, is drawn at
// (isMirrored ? 1 - x : x, 1 - y) of the image area, with no turn. The ski-control values are screen
// values already (x to the right, mirrored with the frame, y down), so they are drawn as they come and
// their lines fall on the body.
(function () {
  "use strict";

  var handlerName = "vision2DDebugHost";
  var protocolVersion = 1;
  var minimumConfidence = 0.2;
  var colors = {
    background: "#0b0d10",
    area: "#15181d",
    outline: "#3a3f47",
    center: "#34c759",
    left: "#00e5ff",
    right: "#ff9500",
    label: "#f2f2f7",
    labelShadow: "rgba(0, 0, 0, 0.85)",
    hipCenter: "#ffd60a",
    turnBoundary: "#bf5af2",
    standingHip: "#f2f2f7",
    crouch: "#ff3b30"
  };
  var bones = [
    ["nose", "leftEye"], ["leftEye", "leftEar"], ["nose", "rightEye"], ["rightEye", "rightEar"],
    ["neck", "leftShoulder"], ["neck", "rightShoulder"],
    ["leftShoulder", "leftElbow"], ["leftElbow", "leftWrist"],
    ["rightShoulder", "rightElbow"], ["rightElbow", "rightWrist"],
    ["neck", "root"], ["root", "leftHip"], ["root", "rightHip"],
    ["leftHip", "leftKnee"], ["leftKnee", "leftAnkle"],
    ["rightHip", "rightKnee"], ["rightKnee", "rightAnkle"]
  ];
  // Until the first frame says otherwise, the area has a webcam's proportions.
  var defaultImageSize = { width: 640, height: 480 };

  var canvas = document.getElementById("skeleton");
  var context = null;
  var showLabels = true;
  var frame = null;
  var imageSize = defaultImageSize;

  function post(message) {
    try {
      window.webkit.messageHandlers[handlerName].postMessage(message);
    } catch (e) {
    }
  }

  function isFiniteNumber(value) {
    return typeof value === "number" && isFinite(value);
  }

  function sideOf(name) {
    if (name.indexOf("left") === 0)
      return "left";
    if (name.indexOf("right") === 0)
      return "right";
    return "center";
  }

  function boneColor(from, to) {
    var a = sideOf(from);
    var b = sideOf(to);
    return colors[a !== "center" ? a : b];
  }

  // The largest rectangle of the image's proportions inside the view, centred.
  function imageArea(width, height) {
    var scale = Math.min(width / imageSize.width, height / imageSize.height);
    var areaWidth = imageSize.width * scale;
    var areaHeight = imageSize.height * scale;
    return { x: (width - areaWidth) / 2, y: (height - areaHeight) / 2, width: areaWidth, height: areaHeight };
  }

  function visibleJoints(current, area) {
    var joints = {};
    var source = current.joints;
    if (!source || typeof source !== "object")
      return joints;
    Object.keys(source).forEach(function (name) {
      var joint = source[name];
      if (!joint || !isFiniteNumber(joint.x) || !isFiniteNumber(joint.y) || !isFiniteNumber(joint.confidence)
          || joint.confidence < minimumConfidence)
        return;
      var x = current.isMirrored === true ? 1 - joint.x : joint.x;
      joints[name] = { x: area.x + x * area.width, y: area.y + (1 - joint.y) * area.height };
    });
    return joints;
  }

  function verticalLine(area, value, color, dashed) {
    if (!isFiniteNumber(value))
      return;
    var x = area.x + value * area.width;
    context.setLineDash(dashed ? [6, 5] : []);
    context.strokeStyle = color;
    context.beginPath();
    context.moveTo(x, area.y);
    context.lineTo(x, area.y + area.height);
    context.stroke();
  }

  function horizontalLine(area, value, color) {
    if (!isFiniteNumber(value))
      return;
    var y = area.y + value * area.height;
    context.setLineDash([6, 5]);
    context.strokeStyle = color;
    context.beginPath();
    context.moveTo(area.x, y);
    context.lineTo(area.x + area.width, y);
    context.stroke();
  }

  function drawSkiControls(area, controls) {
    if (!controls || typeof controls !== "object")
      return;
    context.save();
    context.beginPath();
    context.rect(area.x, area.y, area.width, area.height);
    context.clip();
    context.lineWidth = 2;
    verticalLine(area, controls.leftTurnBoundaryX, colors.turnBoundary, true);
    verticalLine(area, controls.rightTurnBoundaryX, colors.turnBoundary, true);
    horizontalLine(area, controls.standingHipY, colors.standingHip);
    horizontalLine(area, controls.crouchThresholdY, colors.crouch);
    verticalLine(area, controls.hipCenterX, colors.hipCenter, false);
    context.restore();
  }

  function drawSkeleton(joints) {
    context.lineWidth = 3;
    context.lineCap = "round";
    bones.forEach(function (bone) {
      var from = joints[bone[0]];
      var to = joints[bone[1]];
      if (!from || !to)
        return;
      context.strokeStyle = boneColor(bone[0], bone[1]);
      context.beginPath();
      context.moveTo(from.x, from.y);
      context.lineTo(to.x, to.y);
      context.stroke();
    });
    Object.keys(joints).forEach(function (name) {
      context.fillStyle = colors[sideOf(name)];
      context.beginPath();
      context.arc(joints[name].x, joints[name].y, 5, 0, 2 * Math.PI);
      context.fill();
    });
    if (!showLabels)
      return;
    context.font = "11px sans-serif";
    context.textBaseline = "bottom";
    context.lineWidth = 3;
    context.strokeStyle = colors.labelShadow;
    context.fillStyle = colors.label;
    Object.keys(joints).forEach(function (name) {
      context.strokeText(name, joints[name].x + 7, joints[name].y - 6);
      context.fillText(name, joints[name].x + 7, joints[name].y - 6);
    });
  }

  function draw() {
    if (!context)
      return;
    var ratio = window.devicePixelRatio || 1;
    var width = canvas.clientWidth;
    var height = canvas.clientHeight;
    var pixelWidth = Math.max(1, Math.round(width * ratio));
    var pixelHeight = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== pixelWidth || canvas.height !== pixelHeight) {
      canvas.width = pixelWidth;
      canvas.height = pixelHeight;
    }
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.setLineDash([]);
    context.fillStyle = colors.background;
    context.fillRect(0, 0, width, height);
    if (width <= 0 || height <= 0)
      return;

    var area = imageArea(width, height);
    context.fillStyle = colors.area;
    context.fillRect(area.x, area.y, area.width, area.height);
    context.lineWidth = 1;
    context.strokeStyle = colors.outline;
    context.strokeRect(area.x + 0.5, area.y + 0.5, Math.max(0, area.width - 1), Math.max(0, area.height - 1));
    if (!frame)
      return;
    drawSkiControls(area, frame.skiControls);
    context.setLineDash([]);
    drawSkeleton(visibleJoints(frame, area));
  }

  function requireObject(value, what) {
    if (value === null || typeof value !== "object")
      throw new TypeError(what + " must be an object");
  }

  window.vision2DDebug = Object.freeze({
    setDisplay: function (options) {
      requireObject(options, "options");
      showLabels = options.showLabels === true;
      draw();
      return true;
    },
    updateFrame: function (next) {
      requireObject(next, "frame");
      frame = next;
      if (isFiniteNumber(next.imageWidth) && isFiniteNumber(next.imageHeight) && next.imageWidth > 0
          && next.imageHeight > 0)
        imageSize = { width: next.imageWidth, height: next.imageHeight };
      draw();
      return true;
    },
    clearFrame: function () {
      frame = null;
      draw();
      return true;
    }
  });

  // The pixel ratio changes when the window moves to another screen; a query matches one ratio only.
  function watchPixelRatio() {
    if (!window.matchMedia)
      return;
    var query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    var changed = function () {
      query.removeEventListener("change", changed);
      draw();
      watchPixelRatio();
    };
    query.addEventListener("change", changed);
  }

  try {
    context = canvas ? canvas.getContext("2d") : null;
  } catch (e) {
    context = null;
  }
  if (!context) {
    post({ type: "error", protocolVersion: protocolVersion, stage: "canvas-init",
           message: "The 2D canvas context is not available" });
    return;
  }
  try {
    if (window.ResizeObserver)
      new ResizeObserver(draw).observe(canvas);
    window.addEventListener("resize", draw);
    watchPixelRatio();
    draw();
  } catch (e) {
    post({ type: "error", protocolVersion: protocolVersion, stage: "canvas-init",
           message: e instanceof Error ? e.message : String(e) });
    return;
  }
  post({ type: "ready", protocolVersion: protocolVersion, page: "vision2d-debug", renderer: "canvas2d",
         resourceStatus: "ready" });
})();
