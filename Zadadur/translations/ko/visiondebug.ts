<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>시작 대기 중</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>카메라 권한을 기다리는 중</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>카메라 권한을 사용할 수 없음</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>2D 신체 자세를 기다리는 중</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>정지됨</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>사람이 인식되지 않습니다</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D 골격 사용 가능 · 전신 키포인트가 보입니다</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>손목과 발목이 화면에 완전히 들어오게 하세요</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>2D Vision 오류: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>2D 디버그 리소스 없음: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>2D 페이지를 불러오지 못했습니다: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>2D 캔버스 프로세스가 종료되었습니다</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>2D 페이지가 2D 캔버스를 확인하지 못했습니다</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>2D 페이지 오류 [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>알 수 없는 오류</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>2D 캔버스 표시 설정을 업데이트하지 못했습니다: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>2D 키포인트 캔버스를 업데이트하지 못했습니다: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D 키포인트 %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>신뢰도 %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>골반</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>목</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>코끝</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>왼쪽 눈</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>오른쪽 눈</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>왼쪽 귀</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>오른쪽 귀</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>왼쪽 어깨</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>오른쪽 어깨</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>왼쪽 팔꿈치</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>오른쪽 팔꿈치</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>왼쪽 손목</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>오른쪽 손목</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>왼쪽 엉덩이</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>오른쪽 엉덩이</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>왼쪽 무릎</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>오른쪽 무릎</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>왼쪽 발목</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>오른쪽 발목</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>자세 입력을 기다리는 중</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>자연스럽게 서 있으세요, 보정 중 %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>몸 위치를 잠시 알 수 없어 방향 조작을 해제했습니다</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>어깨와 엉덩이가 보이도록 자연스럽게 서서 보정하세요</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>양쪽이 동시에 선을 넘어 방향을 가운데로 되돌립니다</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>선을 넘었습니다. 유지되는지 확인 중</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>점프</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>웅크리기</translation>
        </message>
        <message>
            <source>居中 / 无动作</source>
            <translation>가운데 / 동작 없음</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ 사용 불가</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ 선 넘음</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ 선 넘지 않음</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation>(추정)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation>(낮은 신뢰도)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>중심선: 위치 찾는 중</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>중심선: 양쪽 엉덩이</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>중심선: 골반 키포인트</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>중심선: 한쪽 엉덩이로 추정</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>중심선: 단기 추적으로 추정</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · 방향 조작은 신뢰도 ≥ 20%%의 연속 안정 점을 사용하며, 팔꿈치와 손목은 최대 0.3초까지 추정 · 보정과 점프는 신뢰도 ≥ 50%%의 실측 점을 사용</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>왼쪽 회전 조건</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>오른쪽 회전 조건</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>MediaPipe 2D 골격 디버그</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>카메라를 기다리는 중</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>트레이닝으로 돌아가기</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>라벨</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>2D 캔버스에 관절 이름 표시</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>좌표</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>MediaPipe 정규화 좌표와 점별 신뢰도 표시</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>미러 참조</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>왼쪽 카메라 참조 화면만 반전하며 2D 좌표는 바꾸지 않습니다</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>오른쪽 카메라 참조 화면만 반전하며 2D 좌표는 바꾸지 않습니다</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>2D Vision 일시정지</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>2D Vision 계속</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>스키 조작 판정</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>좌우 반전: 켜짐</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>좌우 반전: 꺼짐</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>스키 게임의 반전 조작과 같습니다. 출력 방향만 뒤집고 원래 골격은 바꾸지 않습니다</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>발동됨</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>발동 안 됨</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>카메라 참조 화면</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>왼쪽에는 키포인트를 그리지 않습니다</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>오른쪽에는 키포인트를 그리지 않습니다</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>정규화 이미지 좌표</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>중심축/머리</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>몸의 왼쪽</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>몸의 오른쪽</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>오른쪽 골격은 카메라 화면과 같은 방향, 같은 비율로 표시됩니다. 좌표표는 MediaPipe 원본 값이며 신뢰도 ≥ 20%인 키포인트를 그립니다</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>왼쪽 골격은 카메라 화면과 같은 방향, 같은 비율로 표시됩니다. 좌표표는 MediaPipe 원본 값이며 신뢰도 ≥ 20%인 키포인트를 그립니다</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>카메라 권한 필요</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>2D Vision 디버그는 이 컴퓨터에서만 카메라 화면을 분석해 신체 키포인트와 골격을 표시합니다.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>카메라 접근 허용</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>시스템 설정 열기</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>3D 신체 자세를 기다리는 중</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>전신이 인식되지 않습니다</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>뒤로 물러나 머리, 손목, 발목이 화면에 완전히 들어오게 하세요</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D 골격 사용 가능 · 프레이밍 상태 알 수 없음</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D 골격 완전 · 전신이 화면에 들어옴</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D 골격 일부 사용 가능</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>3D Vision 오류: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>3D 디버그 리소스 없음: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>3D 페이지를 불러오지 못했습니다: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>3D WebGL 프로세스가 종료되었습니다</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>3D 페이지가 WebGL 리소스를 확인하지 못했습니다</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>3D 페이지 오류 [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>3D 표시 설정을 업데이트하지 못했습니다: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>3D 시점을 재설정하지 못했습니다: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>3D 골격을 업데이트하지 못했습니다: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D 키포인트 %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>전신이 안전 영역 안에 있습니다</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>팔다리가 화면 가장자리에 가깝거나 벗어났습니다</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>전신이 화면에 들어왔는지 확인할 수 없습니다</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>척추</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>어깨 중심</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>머리 중심</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>정수리</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>3D Vision 골격 디버그</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>관절 이름과 깊이 표시</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>3D 관절 좌표 패널 표시</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>카메라 위치</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>cameraOriginMatrix로 골반 기준 카메라 위치를 표시합니다</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>미러 미리보기</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>왼쪽 카메라 참조 화면만 반전하며 3D 좌표는 바꾸지 않습니다</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>오른쪽 카메라 참조 화면만 반전하며 3D 좌표는 바꾸지 않습니다</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Three.js 시점 재설정</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>3D Vision 일시정지</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>3D Vision 계속</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>2D Vision 없음 · 프레이밍 확인은 3D 결과를 투영해 수행합니다</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>골반 기준 좌표 (m)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>골반–카메라 거리</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>중심축</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>오른쪽 골격은 3D 관절 위치를 그대로 사용합니다: 골반이 원점이고 단위는 미터입니다. 노란색 카메라는 cameraOriginMatrix만 사용합니다</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>왼쪽 골격은 3D 관절 위치를 그대로 사용합니다: 골반이 원점이고 단위는 미터입니다. 노란색 카메라는 cameraOriginMatrix만 사용합니다</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>3D Vision 디버그는 이 컴퓨터에서만 카메라 화면을 분석하여 신체 키포인트와 골격을 표시합니다.</translation>
        </message>
    </context>
</TS>
