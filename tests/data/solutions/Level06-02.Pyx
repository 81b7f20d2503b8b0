<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>Repeat</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -90.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>TurnRight</blockName>
									<position>(10.00, -160.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -230.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>TurnLeft</blockName>
									<position>(10.00, -300.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Multiply</blockName>
											<position>(90.00, -315.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>MoveForward</blockName>
					<position>(-20.00, -90.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Division</blockName>
											<position>(90.00, -105.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>false</isOperation>
															<value>4</value>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>IfElse</blockName>
					<position>(-20.00, -160.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>Destroy</blockName>
									<position>(10.00, -230.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>SensorEggDestroy</blockName>
											<position>(90.00, -245.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs />
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
						<Section>
							<childBlocks>
								<Block>
									<blockName>Rescue</blockName>
									<position>(10.00, -300.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs />
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
